// The player's status window.
#include "core/state.h"
#include "core/windows.h"
#include "market/agent.h"

void TAgent::PutInfo() {
    if (!SelectWindow("agent")) {
        TGameState& g = Game();
        // The level is stored before the lines are built from it. Both happen only on opening; the
        // pictures below are put on every call.
        g.Lev = LevelOf(Wealth());
        OpenWindow("agent", WinSet({SYSTEM_MENU}), 160, 80, 400, 180, StatusTitle(g.CurDay, g.CurYear),
                   StatusLines(*this, g.Lev));
        SetIcons(4);
        DrawCurrentWindow();
    }
    PutPicture(1, 37, "fortune.bmp");
    PutPicture(1, 74, "dollars.bmp");
}
