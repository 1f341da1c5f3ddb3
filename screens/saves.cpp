// Saved games: the questions, the messages and the wait cursor around the
// file's bytes (core/saves).
#include "screens/saves.h"

#include <string>

#include "core/cmdline.h"
#include "core/saves.h"
#include "core/state.h"
#include "platform/input.h"
#include "platform/process.h"
#include "screens/layout.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/proc.h"
#include "toolkit/window.h"

static_assert(layout::kStreetViews == kSavedStreetViews, "a saved game holds one of the street's views");

SavedGames::SavedGames(Session& session) : session_(session), t_(session.Texts().Saves) {}

// An altered file ends the program.
void SavedGames::RefuseAltered() {
    MessageStr(layout::kMsgLong, t_.Altered);
    TurnScreen(session_).Done();
    dos::Exit(1);
}

bool SavedGames::Store() {
    const auto number = SelectNum(layout::kEntry, t_.SavePrompt);
    if (!number || number->empty()) return false;
    std::string file = GameFileName(*number);
    gr::SetCursor(session_.Windows().WaitCursor());
    bool written = WriteGameFile(file, StoreGame(session_.Game(), session_.Screen().CurPlaceStreet));
    gr::SetCursor(session_.Windows().DefaultCursor());
    if (!written) {
        MessageStr(layout::kMsg, t_.NotSaved);
        return false;
    }
    MessageStr(layout::kMsgSaved, t_.Saved);
    return true;
}

bool SavedGames::Restore(const std::string& name, const std::function<void()>& loaded) {
    std::string N = name;
    if (N.empty()) {
        if (!Quest(layout::kQuest, t_.LoseGame)) return false;
        N = SelectNum(layout::kEntry, t_.LoadPrompt).value_or("");
        if (N.empty()) return false;
    }
    N = GameBaseName(N);

    // The whole file is read and checked before anything of the game changes.
    TGameState& g = session_.Game();
    const std::optional<std::string> bytes = SavedGameName(N) ? ReadGameFile(GameFileName(N)) : std::nullopt;
    if (!bytes) {
        MessageStr(layout::kMsgAccess, t_.NoAccess);
        return false;
    }
    gr::SetCursor(session_.Windows().WaitCursor());
    const std::optional<SavedGame> read = ReadGame(*bytes);
    gr::SetCursor(session_.Windows().DefaultCursor());
    if (!read) {
        MessageStr(layout::kMsgAccess, t_.NoAccess);
        return false;
    }
    const SavedGame& s = *read;
    if (ModelNameAltered(s, g.Model)) RefuseAltered();
    if (!SameModel(s, g.Model)) {
        std::vector<std::string> lines = t_.OtherModel;
        lines.push_back(t_.OtherModelCommand + s.Model + " " + N);
        Window error = session_.Windows().Open(
            {.key = "input", .placement = layout::kLoadError, .title = t_.OtherModelTitle, .lines = lines});
        error.Draw();
        while (error.Next() != WindowEvent::Closed) {
        }
        return false;
    }
    if (!Consistent(s)) RefuseAltered();
    RestoreGame(s, g);
    if (s.Extra) session_.Screen().CurPlaceStreet = s.Extra->StreetView;  // drawn by the caller
    MessageStr(layout::kMsgLoaded, t_.Restored);
    if (loaded) loaded();
    TurnScreen(session_).PutInfo();
    return true;
}
