// The player's status window.
#include "screens/agent_screen.h"

#include "core/state.h"
#include "market/agent.h"
#include "screens/figure_lines.h"
#include "screens/layout.h"
#include "screens/session.h"
#include "toolkit/ubmp.h"

namespace {

constexpr const char* kIcons = "a";  // menua1.bmp .. menua4.bmp

}  // namespace

AgentScreen::AgentScreen(Session& session) : session_(session) {}

// The level is worked out before the window opens because the lines need it, but it is stored in
// the game only once a new window exists. The caller gets the window by value and owns it, so the
// window lasts as long as the caller keeps it.
std::optional<Window> AgentScreen::PutInfo(TAgent& a) {
    TGameState& g = session_.Game();
    const TEdition& e = session_.Texts();
    const int16_t lev = LevelOf(a.Wealth());
    std::optional<Window> status = session_.Windows().OpenOnce({.key = "agent",
                                                                .type = WinSet({SYSTEM_MENU}),
                                                                .placement = layout::kStatus,
                                                                .title = StatusTitle(e, g.CurDay, g.CurYear),
                                                                .lines = StatusLines(e, a, lev),
                                                                .iconSet = kIcons,
                                                                .icons = 4});
    // No new window means no further work: g.Lev keeps its earlier value and this method draws
    // nothing.
    if (!status) return status;
    g.Lev = lev;
    status->Draw();
    PutPictures(*status);
    return status;
}

void AgentScreen::ShowInfoAgain(Window& w, TAgent& a) {
    const TGameState& g = session_.Game();
    const TEdition& e = session_.Texts();
    w.SetTitle(StatusTitle(e, g.CurDay, g.CurYear));
    w.SetLines(StatusLines(e, a, LevelOf(a.Wealth())));
    w.Draw();
    PutPictures(w);
}

// Both pictures are painted straight onto the window's device context and are not among its lines,
// so a Draw has to be followed by this call, as both methods above do.
void AgentScreen::PutPictures(const Window& w) const {
    PutBMP(w.Dc(), layout::kStatusFortune.x, layout::kStatusFortune.y, "fortune.bmp", true);
    PutBMP(w.Dc(), layout::kStatusDollars.x, layout::kStatusDollars.y, "dollars.bmp", true);
}
