// The player's status window.
#include "screens/agent_screen.h"

#include "core/state.h"
#include "market/agent.h"
#include "screens/windows.h"

namespace {

void PutPictures() {
    PutPicture(layout::kStatusFortune.x, layout::kStatusFortune.y, "fortune.bmp");
    PutPicture(layout::kStatusDollars.x, layout::kStatusDollars.y, "dollars.bmp");
}

}  // namespace

void PutInfo(TAgent& a) {
    if (!SelectWindow("agent")) {
        TGameState& g = Game();
        g.Lev = LevelOf(a.Wealth());
        OpenWindow("agent", WinSet({SYSTEM_MENU}), layout::kStatus, StatusTitle(g.CurDay, g.CurYear),
                   StatusLines(a, g.Lev));
        SetIcons(4);
        DrawCurrentWindow();
    }
    PutPictures();
}

void ShowInfoAgain(TAgent& a) {
    const TGameState& g = Game();
    CurrentWindow()->Title = StatusTitle(g.CurDay, g.CurYear);
    SetWindowLines(StatusLines(a, LevelOf(a.Wealth())));
    DrawCurrentWindow();
    PutPictures();
}
