/*
 * Shows a city's information window and opens the information of its depot, bank or exchange on
 * command. CityInformation keeps only references to the session and its texts; PutInfo holds the
 * loop, which calls the institution's own PutInfo and takes the next event once that has returned,
 * until the window is closed.
 */
#include "screens/city_screen.h"

#include "market/world.h"
#include "screens/bank_screen.h"
#include "screens/depot_screen.h"
#include "screens/layout.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "screens/windows.h"
#include "toolkit/proc.h"

namespace {

constexpr const char* kIcons = "v";  // menuv1.bmp .. menuv4.bmp

}  // namespace

CityInformation::CityInformation(Session& session) : session_(session), t_(session.Texts().City) {}

void CityInformation::PutInfo(TCity& city) {
    Window w = session_.Windows().Open({.key = "vcity",
                                        .type = WinSet({SYSTEM_MENU}),
                                        .placement = layout::kCityInfo,
                                        .title = t_.Title + city.Name,
                                        .lines = t_.Lines,
                                        .iconSet = kIcons,
                                        .icons = 4});
    w.Draw();
    WindowInput<CityInfoCommand> in;
    do {
        in = w.Next<CityInfoCommand>();
        // In a do loop, continue goes on to the condition, so Closed passes here and ends the loop
        // there.
        if (in.event != WindowEvent::Command) continue;
        switch (in.command) {
            case CityInfoCommand::Depot: Warehouse(session_).PutInfo(*city.Depot); break;
            case CityInfoCommand::Bank: {
                // The bank leaves its information open for its caller to hold.
                Bank bank(session_);
                bank.PutInfo(*city.Bank);
                bank.HoldInfo();
                break;
            }
            case CityInfoCommand::Exchange: Exchange(session_).PutInfo(*city.Stock); break;
            case CityInfoCommand::Help:
                // Commands 1 to 3 have their lines in the help; the help icon itself, 4, has none.
                HelpWindow("info", layout::kHelpCity, t_.Help,
                           HelpColumn(kIcons, int(CityInfoCommand::Depot), int(CityInfoCommand::Exchange)));
                break;
        }
    } while (in.event != WindowEvent::Closed);
}
