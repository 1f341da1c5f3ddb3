// Saved games: the questions, the messages and the wait cursor around the
// file's bytes (core/saves).
#include "screens/saves.h"

#include <string>

#include "core/cmdline.h"
#include "core/saves.h"
#include "core/state.h"
#include "market/world.h"
#include "platform/input.h"
#include "platform/process.h"
#include "screens/layout.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/proc.h"
#include "toolkit/window.h"

// Restore puts the saved StreetView back into CurPlaceStreet as it stands, so both sides must
// count the same views.
static_assert(layout::kStreetViews == kSavedStreetViews, "a saved game holds one of the street's views");

SavedGames::SavedGames(Session& session) : session_(session), t_(session.Texts().Saves) {}

// An altered file ends the program.
void SavedGames::RefuseAltered() {
    MessageStr(layout::kMsgLong, t_.Altered);
    TurnScreen(session_).Done();
    dos::Exit(1);
}

namespace {

constexpr uint16_t kLoadKey = 0x3D00;  // F3, the start's way to a saved game

// The rows the list's window has room for.
int ListRows() {
    const gr::Rect work = wm::WorkArea(layout::kSavedGames, 0);
    return (work.height() - wm::kTextMargin) / wm::kTextLineHeight;
}

}  // namespace

std::vector<std::string> SavedGames::ListLines(int spare) const { return List(spare).lines; }

SavedGames::Listing SavedGames::List(int spare) const {
    // The head, the games, and the line of those left out when they do not
    // all fit.
    const std::size_t room = std::size_t(std::max(2, ListRows() - 1 - spare));
    const SavedGameList list = ListSavedGames(room);
    // The head and the spare lines are already off room. With 20 rows and one spare line it is 18;
    // of 25 games 17 are then shown and the last row tells of the other 8. The minimum of 2 keeps
    // a place for one game and that row.
    const std::size_t shown = list.total > room ? room - 1 : list.total;
    Listing listing{.lines = {t_.ListHead}, .games = {""}};
    std::vector<std::string>& lines = listing.lines;
    if (list.total == 0) lines.push_back(t_.ListNone);
    for (std::size_t k = 0; k < shown; ++k) {
        const SavedGameEntry& e = list.games[k];
        std::string line = PadRight(" " + e.name, std::size_t(t_.ListNumberWidth));
        // The index of a game must be that of its line. Before the line is added lines.size() is
        // its index, so the resize fills the places of the lines before it with "": after a head
        // at 0 and an unreadable file at 1, the next name lands at 2.
        listing.games.resize(lines.size());
        if (!e.game) {
            lines.push_back(line + t_.ListUnreadable);
            continue;
        }
        listing.games.push_back(e.name);
        const SavedGame& g = *e.game;
        // A game without Extra, or with a city out of range, gets a blank city column instead of
        // an index outside NameCity.
        const bool placed = g.Extra && g.Extra->CurCity >= 0 && g.Extra->CurCity < kolCity;
        line += PadRight(g.Name, std::size_t(t_.ListPlayerWidth));
        line += PadRight(DateText(g.CurDay, g.CurYear), std::size_t(t_.ListDateWidth));
        line +=
            PadRight(placed ? NameCity()[std::size_t(g.Extra->CurCity)] : std::string(), std::size_t(t_.ListCityWidth));
        lines.push_back(line + IntText(g.Fortune));
    }
    if (shown < list.total) lines.push_back(t_.ListMore + NumText(static_cast<long long>(list.total - shown)));
    for (std::string& line : lines)
        if (line.size() > std::size_t(t_.ListColumns)) line.resize(std::size_t(t_.ListColumns));
    // The lines after the last loadable game get their "" too, so both lists end equally long.
    listing.games.resize(lines.size());
    return listing;
}

Window SavedGames::OpenList(const std::vector<std::string>& lines) const {
    Window list = session_.Windows().Open(
        {.key = "saves", .placement = layout::kSavedGames, .title = t_.ListTitle, .lines = lines});
    list.Draw();
    return list;
}

SavedGames::NewPlayer SavedGames::AskNewPlayer(const std::string& prompt, std::string& name) {
    const gr::Point at = layout::kNameEntry;
    if (ListSavedGames(0).total == 0)
        return SelectName(at.x, at.y, prompt, name) ? NewPlayer::Named : NewPlayer::Cancelled;
    // One row is kept for the line put in front; both lists take an entry there, so that their
    // indexes still agree.
    Listing listing = List(1);
    listing.lines.insert(listing.lines.begin(), t_.LoadAtStart);
    listing.games.insert(listing.games.begin(), "");
    Window list = OpenList(listing.lines);
    const gr::Rect work = list.WorkArea();
    // The area spans the text lines alone, from first to last; a click in it, like F3, ends the
    // entry as Other.
    const gr::Rect lines{work.left, wm::TextLine(work, 0).top, work.right,
                         wm::TextLine(work, int(listing.lines.size()) - 1).bottom};
    const EntryEnding ending = SelectNameOr(at.x, at.y, prompt, name, kLoadKey, lines);
    list.Close();
    if (ending.end != EntryEnd::Other) return ending.end == EntryEnd::Entered ? NewPlayer::Named : NewPlayer::Cancelled;
    // A click on a game's own line loads it; on the first line (or F3) the
    // number is asked; on any other line the name is asked again.
    if (ending.click) {
        // Whole line heights below the first line's top: a click two and a half heights down gives
        // row 2, the first game, after the load line at 0 and the head at 1.
        const std::size_t row = std::size_t((ending.click->y - wm::TextLine(work, 0).top) / wm::kTextLineHeight);
        if (row > 0) {
            const std::string& game = row < listing.games.size() ? listing.games[row] : std::string();
            if (game.empty()) return NewPlayer::Cancelled;
            return Restore(game) ? NewPlayer::Loaded : NewPlayer::Cancelled;
        }
    }
    Window pick = OpenList(ListLines());
    const std::string number = SelectNum(layout::kEntry, t_.LoadPrompt).value_or("");
    pick.Close();
    // An empty number must stop here: Restore would take it as a request to warn and ask by
    // itself.
    return !number.empty() && Restore(number) ? NewPlayer::Loaded : NewPlayer::Cancelled;
}

bool SavedGames::Store() {
    Window list = OpenList(ListLines());
    const auto number = SelectNum(layout::kEntry, t_.SavePrompt);
    list.Close();
    if (!number || number->empty()) return false;
    std::string file = GameFileName(*number);
    // The wait cursor covers both building the bytes and writing them, and is put back before
    // either message.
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
        // The games stand listed from the warning on, so that the player
        // knows which one he would load before he is asked to go on.
        Window list = OpenList(ListLines());
        // A refusal here returns with the list still open; it closes as the object goes.
        if (!Quest(layout::kQuest, t_.LoseGame)) return false;
        N = SelectNum(layout::kEntry, t_.LoadPrompt).value_or("");
        list.Close();
        if (N.empty()) return false;
    }
    N = GameBaseName(N);

    // The whole file is read and checked before anything of the game changes.
    TGameState& g = session_.Game();
    // The name is checked before a path is made from it; a refused name, and a file that gives no
    // bytes, end in the same message.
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
    // The order matters: an altered model name ends the program, a merely different model is
    // explained and leaves the running game as it was, and Consistent is asked only once the
    // models match.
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
    // The first change to the running game; each return of false and each refusal lies above it.
    RestoreGame(s, g);
    if (s.Extra) session_.Screen().CurPlaceStreet = s.Extra->StreetView;  // drawn by the caller
    MessageStr(layout::kMsgLoaded, t_.Restored);
    if (loaded) loaded();
    TurnScreen(session_).PutInfo();
    return true;
}
