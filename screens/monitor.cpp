#include "screens/monitor.h"

#include <cctype>
#include <cmath>

#include "core/cmdline.h"
#include "toolkit/format.h"
#include "market/model.h"
#include "core/report.h"
#include "core/start.h"
#include "core/state.h"
#include "core/turn.h"
#include "screens/windows.h"
#include "market/world.h"
#include "market/agent.h"
#include "platform/cp866.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "toolkit/edition.h"
#include "toolkit/proc.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "screens/depot_screen.h"
#include "screens/screen_state.h"
#include "screens/street.h"

const char* const kContactPhone = "233-71-05";

TMonitor& Monitor() {
    static TMonitor monitor;
    return monitor;
}

std::string FinalAdvertLine() {
    return Edition().Report.AdvertHead + kContactPhone + Edition().Report.AdvertTail;
}

std::vector<std::string> GreetingLines(const std::string& name) {
    std::vector<std::string> lines{"    Поздравляем Вас, "_cp + name + Edition().Start.GreetingEnd};
    for (const std::string& l : Edition().Start.Greeting) lines.push_back(l);
    return lines;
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

// What the turn shows, in the game's windows.
class GameTurnUi : public TurnUi {
public:
    void Message(int x, int y, const std::string& text) override { MessageStr(x, y, text); }
    void Notice(const TNotice& n) override {
        switch (n.kind) {
            case TNotice::Kind::Message: MessageStr(n.x, n.y, n.text); break;
            case TNotice::Kind::Disaster: ShowDisaster(n.value); break;
        }
    }
    void Increase() override { increase(); }
    void Decrease() override { decrease(); }

    void CrimeWarning() override {
        OpenColouredWindow("bad", WinSet({}), 90, 70, 410, 100, "Информация к размышлению"_cp,
                           {" ", "       Ваши коммерческие успехи привлекли"_cp,
                            "        внимание криминальных элементов."_cp},
                           int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]), 0x000000FF, int32_t(Ocean[TitleText]));
        DrawCurrentWindow();
        PutPicture(1, 1, "crime.bmp");
    }

    void Congratulation() override {
        const std::string hello = "    Поздравляем Вас, "_cp + Game().Agent->Name + "!";
        std::vector<std::string> lines{hello};
        for (const std::string& l : Edition().Start.Congratulation) lines.push_back(l);
        OpenWindow("bad", WinSet({}), 90, 70, 410, 140, "Информация"_cp, lines);
        DrawCurrentWindow();
        WaitWindowClosed();
    }

    void ShowStatus() override { Monitor().PutInfo(); }
};

// Start-up fails: a message box naming the model file, then the end.
[[noreturn]] void StopWithMessage(const std::string& text, int code) {
    MessageStr(150, 130, text);
    dos::Exit(code);
}

}  // namespace

TurnEnd TMonitor::Analysis(bool& Flag) {
    GameTurnUi ui;
    TurnEnd end = RunTurn(ui, Flag);
    if (AfterTurn) AfterTurn();
    if (end == TurnEnd::Lost) GameLost();
    if (end == TurnEnd::YearsOver) YearsOver();
    return end;
}

void TMonitor::YearsOver() {
    DefineExit();
    Done();
    dos::FlushKeys();
    dos::Exit(0);
}

void TMonitor::GameLost() {
    OpenWindow("fatal", WinSet({}), 5, 5, 238, 159, "", {}, TwoPageSave);
    DrawCurrentWindow();
    ShowScene("end.pcx", 18, 27, 0, 0);
    WaitButton();
    Game().bankrot = 1;  // keeps skip-a-week disabled in the status screen
    PutInfo();
    DeleteWindow();
    Done();
    dos::Exit(0);
}

void TMonitor::Init(const std::vector<std::string>& args) {
    TGameState& g = Game();
    g.Args = args;

    TScreenState& s = Screen();

    // Memory for the program and the platform; the resource map's name.
    gr::setPascalMem(0x2FFF);
    gr::SetMapName("TORVEL");

    // The command line: the mouse keys, the random start value, the model
    // file and a saved game to read.
    CommandLine cl = ParseCommandLine(args);

    // Graphics with the mouse chosen, the keyboard's mouse, the window system.
    s.graphic_device = 3;
    s.mouse_ps = 0;
    s.mouse_system = int16_t(cl.mouse);
    int driver = s.graphic_device;
    s.Dscreen = gr::InitGraph(driver, s.mouse_system, "");
    NewGameScreen();
    INIT_EMUL();
    // While recorded input plays, the world it was recorded in: its seed wins
    // over the command line's, which seeds a live game.
    if (Emul().SourceSeed != 0) cl.seed = Emul().SourceSeed;
    InitWinSystem();

    // The intro pictures.
    gr::ShowCursor(false);
    if (Edition().Start.CommIntro) {
        pcxFileDisplay("comm.pcx", 0, 0, 0, 1);
        dos::Delay(3000);
        pcxFileDisplay("rekl.pcx", 0, 0, 0, 1);
    } else {
        pcxFileDisplay("rekl.pcx", 0, 0, 0, 0);
    }
    gr::SetCursor(hDefaultCursor());
    gr::ShowCursor(true);

    // Esc ends the program; a button goes on.
    for (;;) {
        uint16_t code = EMUL_PROC();
        if (code == 27) dos::Exit(0);
        if (code == 513 || code == 516) break;
    }

    // The main window with the street at view 5.
    OpenMainWindow();
    SetStreetHotAreas();
    ShowScene("street_5.pcx", 8, 61, 0, 0);

    // The calendar, the generator, the catalogue, the country, the player and
    // a clean history; a model that cannot be used ends the program.
    int errorLine = 0;
    switch (StartNewGame(cl.seed, cl.model, errorLine)) {
        case TLotIntColl::LoadResult::Missing: StopWithMessage(ModelMissingText(cl.model), 0);
        case TLotIntColl::LoadResult::Malformed: StopWithMessage(ModelMalformedText(cl.model, errorLine), 1);
        case TLotIntColl::LoadResult::Loaded: break;
    }

    // A new player asked for a name and greeted, or the saved game named on
    // the command line (one that cannot be read ends the program).
    if (cl.gameName.empty()) {
        // An edition with a fixed name never asks for one.
        std::string name = Edition().Start.PlayerName;
        while (Edition().Start.PlayerName.empty() && (!SelectName(150, 70, "Ваше имя "_cp, name) || name.empty())) {
        }
        if (name.size() > PlayerNameLength) name.resize(PlayerNameLength);
        g.Agent->Name = name;
        OpenWindow("a", WinSet({}), 120, 120, 410, 150, "", GreetingLines(name));
        DrawCurrentWindow();
    } else if (Restore(cl.gameName)) {
        ShowStreetView();
    } else {
        dos::Exit(1);
    }

    // The level, and its living cost added in advance for the first turn.
    PrepareFirstTurn();
}

void TMonitor::RunMon() {
    bool stop = false;
    for (;;) {
        bool quiet = false;
        Analysis(quiet);  // the week that ends the last year ends the game there
        GetInputUser(stop);
        // A game loaded from the exit menu may stand at the end already.
        if (DefineExit() || stop) break;
    }
}

bool TMonitor::DefineExit() {
    if (Game().CurYear != SumYear) return false;
    std::vector<std::string> lines = SummaryLines(CurrentFigures(), SummaryKind::FinalReport);
    OpenWindow("e", WinSet({}), 120, 100, 420, 180, "Прошло 10 лет..."_cp, lines, TwoPageSave);
    DrawCurrentWindow();
    WriteReportFile("final.txt", lines);  // a file that cannot be written is skipped
    WaitWindowClosed();
    return true;
}

void TMonitor::Done() {
    TGameState& g = Game();
    ShowScene("final.pcx", 0, 0, 0, 1);
    gr::Handle dc = Screen().Dscreen;
    gr::SelectObject(dc, gr::Handle(CurrentWindow()->TitleFont));
    gr::SetViewPort(dc, 0, 0, 640, 350, true);
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetTextColor(dc, 0);
    gr::SetBkColor(dc, 0xFFFFFF);
    gr::OutTextXY(dc, 0, 337, FinalAdvertLine());
    WaitButton();
    g.LotIntCol.reset();
    g.Agent.reset();
    g.Country.reset();
}
