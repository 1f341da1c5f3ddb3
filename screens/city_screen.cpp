#include "screens/city_screen.h"

#include "screens/windows.h"
#include "screens/bank_screen.h"
#include "screens/depot_screen.h"
#include "screens/stock_screen.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "toolkit/proc.h"

namespace {

// Holds the window an institution has just opened over the city window until
// the player closes it (none opened: nothing to hold).
void HoldOpened() {
    if (CurrentWindow()->Descriptor != "vcity") WaitWindowClosed();
}

}  // namespace

void PutInfo(TCity& city) {
    OpenWindow("vcity", WinSet({SYSTEM_MENU}), layout::kCityInfo, "Информация о городе "_cp + city.Name,
               {"О каком учереждении вы хотите получить информацию?"_cp});
    SetIcons(4);
    DrawCurrentWindow();
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        switch (cmd) {
            case 1:
                ::PutInfo(*city.Depot);
                HoldOpened();
                break;
            case 2:
                ::PutInfo(*city.Bank);
                HoldOpened();
                break;
            case 3: ::PutInfo(*city.Stock); break;  // holds its own window until it is closed
            case 4:
                HelpWindow("info", layout::kHelpCity,
                           {" ", " ", "      информация о складе"_cp, " ", " ", "      информация о банке"_cp, " ", " ",
                            "      биржевая информация"_cp},
                           HelpColumn("v", 1, 3));
                break;
            default: break;
        }
    } while (cmd != layout::kCmdClosed);
}
