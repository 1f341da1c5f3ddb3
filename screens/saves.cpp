// Saved games. Writing and reading the game's records come with the saved
// games' own work; until then the exit menu's save command writes nothing and
// a game named on the command line is not read.
#include <cstdio>

#include "screens/monitor.h"
#include "platform/cp866.h"
#include "platform/dos.h"
#include "toolkit/proc.h"

void TMonitor::Store(bool&) {}

bool TMonitor::Restore(const std::string& name) {
    if (name.empty()) return false;  // asking for a game number comes with saved games
    std::string file = "SAVE\\" + name.substr(0, name.find('.')) + ".bis";
    std::FILE* f = dos::OpenFile(file, "rb");
    if (!f) {
        MessageStr(130, 150, "Нет доступа к записанной игре.   "_cp);
        return false;
    }
    std::fclose(f);
    MessageStr(130, 150, "Чтение записанных игр еще не готово.   "_cp);
    return false;
}
