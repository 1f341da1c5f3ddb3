// The program entry: the key list, the checks of the display and (in the full
// edition) the memory, then the game.
#include <cstdio>
#include <string>
#include <vector>

#include "core/cmdline.h"
#include "screens/edition.h"
#include "screens/monitor.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/start.h"

int main(int argc, char** argv) {
    StartEdition();
    std::vector<std::string> args = GameArguments(argc, argv);
    // No output of the run may overwrite a file the game reads.
    gr::ConfigureFromArgs(argc, argv, RunInputs(ParseCommandLine(args)));
    if (AsksForKeyList(args)) {
        for (const std::string& line : KeyList()) std::printf("%s\n", line.c_str());
        return 0;
    }
    // No graphics can be opened: our form of a missing EGA adapter.
    if (!gr::DisplayAvailable()) {
        std::printf("%s\n", DemoEdition() ? "Для запуска программы нужен EGA или VGA дисплей с 256 Кб памяти..."
                                          : "Для работы программы требуется EGA адаптер с 256 Кб памяти...");
        return 1;
    }
    if (!DemoEdition() && dos::FreeMemory() < 350000) {
        std::printf("%s\n", "Для работы программы требуется 500 Кб свободной оперативной памяти...");
        return 1;
    }
    Monitor().Init(args);
    Monitor().RunMon();
    Monitor().Done();
    dos::FlushKeys();
    dos::Exit(0);
}
