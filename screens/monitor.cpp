#include "screens/monitor.h"

#include "core/cmdline.h"
#include "core/start.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/model.h"
#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/start.h"
#include "screens/layout.h"
#include "screens/saves.h"
#include "screens/screen_state.h"
#include "screens/start_texts.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/proc.h"
#include "toolkit/window.h"

TMonitor& Monitor() {
    static TMonitor monitor;
    return monitor;
}

std::vector<std::string> GameArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (gr::IsPlatformKey(a)) continue;
        // The terminal's UTF-8, in the game's code page from here on.
        args.push_back(ArgumentInCodePage(a));
    }
    return args;
}

namespace {

constexpr int kCommIntroMs = 3000;  // comm.pcx before rekl.pcx

// Start-up fails: a message box naming the model file, then the end.
[[noreturn]] void StopWithMessage(const std::string& text, int code) {
    MessageStr(layout::kMsgFatal, text);
    dos::Exit(code);
}

// The lines of the greeting for a new player.
std::vector<std::string> GreetingLines(const StartTexts& t, const std::string& name) {
    std::vector<std::string> lines{t.GreetingHead + name + t.GreetingEnd};
    lines.insert(lines.end(), t.Greeting.begin(), t.Greeting.end());
    return lines;
}

}  // namespace

void TMonitor::Init(const std::vector<std::string>& args) {
    TGameState& g = session_.Game();
    g.Args = args;
    TScreenState& s = session_.Screen();
    const StartTexts& t = session_.Texts().Start;

    // The resource map's name.
    gr::SetMapName("TORVEL");

    // The command line: the mouse keys, the random start value, the model
    // file and a saved game to read.
    CommandLine cl = ParseCommandLine(args);

    // Graphics with the mouse chosen, the keyboard's mouse, the window system.
    s.graphic_device = 3;
    s.mouse_system = int16_t(cl.mouse);
    s.Dscreen = gr::InitGraph();
    session_.NewGameScreen();
    INIT_EMUL();
    // While recorded input plays, the world it was recorded in: its seed wins
    // over the command line's, which seeds a live game.
    if (session_.RecordedSeed() != 0) cl.seed = session_.RecordedSeed();
    InitWinSystem();

    // The intro pictures.
    gr::ShowCursor(false);
    if (t.CommIntro) {
        pcxFileDisplay("comm.pcx", layout::kScreen.left, layout::kScreen.top, 0, 1);
        dos::Delay(kCommIntroMs);
        pcxFileDisplay("rekl.pcx", layout::kScreen.left, layout::kScreen.top, 0, 1);
    } else {
        pcxFileDisplay("rekl.pcx", layout::kScreen.left, layout::kScreen.top, 0, 0);
    }
    gr::SetCursor(session_.Windows().DefaultCursor());
    gr::ShowCursor(true);

    // Esc ends the program; a button goes on.
    for (;;) {
        uint16_t code = EMUL_PROC();
        if (code == 27) dos::Exit(0);
        if (code == gr::evLMouseDown || code == gr::evRMouseDown) break;
    }

    // The main window with the street at view 5.
    street_.OpenMainWindow();
    street_.ShowView();

    // The calendar, the generator, the catalogue, the country, the player and
    // a clean history; a model that cannot be used ends the program.
    const GameStart start = StartNewGame(cl.seed, cl.model);
    switch (start.model) {
        case ModelLoad::Missing: StopWithMessage(t.ModelMissing + cl.model, 0);
        case ModelLoad::Malformed:
            StopWithMessage(t.ModelMalformed + cl.model + t.ModelMalformedLine + std::to_string(start.errorLine), 1);
        case ModelLoad::Loaded: break;
    }

    // A new player asked for a name and greeted, or a saved game: the one
    // named on the command line (one that cannot be read ends the program)
    // or one the player chose to load instead of naming a new player.
    if (cl.gameName.empty()) {
        // A game loaded instead of naming a new player goes on as a game
        // loaded from the exit menu does: from the very week it was saved,
        // the player's move first.
        if (NewPlayer()) {
            street_.ShowView();
            turnBeforeFirstMove_ = false;
            return;
        }
    } else if (SavedGames(session_).Restore(cl.gameName)) {
        street_.ShowView();
    } else {
        dos::Exit(1);
    }

    // The level, and its living cost added in advance for the first turn.
    PrepareFirstTurn();
}

bool TMonitor::NewPlayer() {
    const StartTexts& t = session_.Texts().Start;
    // An edition with a fixed name never asks for one.
    std::string name = t.PlayerName;
    using Asked = SavedGames::NewPlayer;
    while (t.PlayerName.empty()) {
        const Asked asked = SavedGames(session_).AskNewPlayer(t.NamePrompt, name);
        if (asked == Asked::Loaded) return true;
        if (asked == Asked::Named && !name.empty()) break;
    }
    if (name.size() > PlayerNameLength) name.resize(PlayerNameLength);
    session_.Game().Agent->Name = name;
    // The player closes the greeting on the street.
    Window greeting =
        session_.Windows().Open({.key = "a", .placement = layout::kGreeting, .lines = GreetingLines(t, name)});
    greeting.Draw();
    greeting.LeaveOpen();
    return false;
}

void TMonitor::RunMon() {
    for (;;) {
        // The weekly turn (Analysis): the week that ends the last year ends
        // the game there.
        if (turnBeforeFirstMove_) TurnScreen(session_).Analysis(false);
        turnBeforeFirstMove_ = true;
        const StreetOutcome visit = street_.GetInputUser();
        // A game loaded from the exit menu may stand at the end already.
        if (DefineExit() || visit == StreetOutcome::GameEnded) break;
    }
}

bool TMonitor::DefineExit() { return TurnScreen(session_).DefineExit(); }

void TMonitor::Done() { TurnScreen(session_).Done(); }
