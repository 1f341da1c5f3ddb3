// Saved games: the questions, the messages and the wait cursor around the
// file's bytes (core/saves).
#include <string>

#include "core/cmdline.h"
#include "core/saves.h"
#include "core/state.h"
#include "platform/cp866.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "screens/monitor.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "toolkit/proc.h"
#include "toolkit/edition.h"
#include "toolkit/window.h"

namespace {

void WaitCursor() { gr::SetCursor(CurHnd(8)); }
void DefaultCursor() { gr::SetCursor(hDefaultCursor()); }

std::string NoAccessText() {
    return Edition().Saves.NoAccess;
}

// An altered file ends the program.
[[noreturn]] void RefuseAltered() {
    MessageStr(50, 150,
               Edition().Saves.Altered);
    Monitor().Done();
    dos::Exit(1);
}

}  // namespace

void TMonitor::Store(bool& Saved) {
    std::string number;
    if (!SelectNum(100, 100, "Номер записываемой игры "_cp, number) || number.empty()) return;
    std::string file = GameFileName(number);
    WaitCursor();
    bool written = WriteGameFile(file, StoreGame(Game(), Screen().CurPlaceStreet));
    DefaultCursor();
    if (!written) {
        MessageStr(150, 150, "Ошибка. Игра не записана."_cp);
        return;
    }
    Saved = true;
    MessageStr(230, 180, Edition().Saves.Saved);
}

bool TMonitor::Restore(const std::string& name, const std::function<void()>& loaded) {
    std::string N = name;
    if (N.empty()) {
        if (!Quest(&Ocean, 150, 150, "Текущая игра будет потеряна! Продолжать?"_cp)) return false;
        if (!SelectNum(100, 100, "Номер загружаемой игры "_cp, N) || N.empty()) return false;
    }
    N = N.substr(0, N.find('.'));

    // The whole file is read and checked before anything of the game changes.
    std::string bytes;
    SavedGame s;
    if (!SavedGameName(N) || !ReadGameFile(GameFileName(N), bytes)) {
        MessageStr(130, 150, NoAccessText());
        return false;
    }
    WaitCursor();
    bool readable = ReadGame(bytes, s);
    DefaultCursor();
    if (!readable) {
        MessageStr(130, 150, NoAccessText());
        return false;
    }
    if (ModelNameAltered(s)) RefuseAltered();
    if (s.Model != Game().Model) {
        OpenWindow("input", WinSet({}), 70, 70, 500, 100, "Ошибка"_cp,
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
    MessageStr(150, 180, Edition().Saves.Restored);
    if (loaded) loaded();
    PutInfo();
    return true;
}
