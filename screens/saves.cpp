// Saved games: the questions, the messages and the wait cursor around the
// file's bytes (core/saves).
#include <string>

#include "core/cmdline.h"
#include "core/saves.h"
#include "core/state.h"
#include "platform/cp866.h"
#include "platform/input.h"
#include "platform/process.h"
#include "screens/layout.h"
#include "screens/saves.h"
#include "screens/screen_state.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/proc.h"
#include "screens/edition.h"
#include "toolkit/window.h"

namespace {

void WaitCursor() { gr::SetCursor(CurHnd(8)); }
void DefaultCursor() { gr::SetCursor(hDefaultCursor()); }

std::string NoAccessText() {
    return Edition().Saves.NoAccess;
}

// An altered file ends the program.
[[noreturn]] void RefuseAltered() {
    MessageStr(layout::kMsgLong,
               Edition().Saves.Altered);
    FinalPicture();
    dos::Exit(1);
}

}  // namespace

static_assert(layout::kStreetViews == kSavedStreetViews, "a saved game holds one of the street's views");

void SaveGame(bool& Saved) {
    std::string number;
    if (!SelectNum(layout::kEntry, "Номер записываемой игры "_cp, number) || number.empty()) return;
    std::string file = GameFileName(number);
    WaitCursor();
    bool written = WriteGameFile(file, StoreGame(Game(), Screen().CurPlaceStreet));
    DefaultCursor();
    if (!written) {
        MessageStr(layout::kMsg, "Ошибка. Игра не записана."_cp);
        return;
    }
    Saved = true;
    MessageStr(layout::kMsgSaved, Edition().Saves.Saved);
}

bool LoadGame(const std::string& name, const std::function<void()>& loaded) {
    std::string N = name;
    if (N.empty()) {
        if (!Quest(layout::kQuest, "Текущая игра будет потеряна! Продолжать?"_cp)) return false;
        if (!SelectNum(layout::kEntry, "Номер загружаемой игры "_cp, N) || N.empty()) return false;
    }
    N = GameBaseName(N);

    // The whole file is read and checked before anything of the game changes.
    std::string bytes;
    SavedGame s;
    if (!SavedGameName(N) || !ReadGameFile(GameFileName(N), bytes)) {
        MessageStr(layout::kMsgAccess, NoAccessText());
        return false;
    }
    WaitCursor();
    bool readable = ReadGame(bytes, s);
    DefaultCursor();
    if (!readable) {
        MessageStr(layout::kMsgAccess, NoAccessText());
        return false;
    }
    if (ModelNameAltered(s, Game().Model)) RefuseAltered();
    if (!SameModel(s, Game().Model)) {
        OpenWindow("input", WinSet({}), layout::kLoadError, "Ошибка"_cp,
                   {" ", " Модель этой игры не совпадает с текущей моделью."_cp,
                    "Для загрузки игры из этого файла выйдите из программы,"_cp,
                    "и наберите : TORV.EXE /M="_cp + s.Model + " " + N});
        DrawCurrentWindow();
        WaitWindowClosed();
        return false;
    }
    if (!Consistent(s)) RefuseAltered();
    RestoreGame(s, Game());
    if (s.Extra) Screen().CurPlaceStreet = s.Extra->StreetView;  // drawn by the caller
    MessageStr(layout::kMsgLoaded, Edition().Saves.Restored);
    if (loaded) loaded();
    PlayerStatus();
    return true;
}
