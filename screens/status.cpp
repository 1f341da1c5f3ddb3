/*
 * Runs the player's status window and what opens from it. PutInfo is the way in: it opens the
 * window through agent_, then passes the icons' commands to LotList, TimeGraph, SkipWeek or the
 * help until the window closes. The lot list and the chart each hold control in a loop of their
 * own, so the status loop goes on only after they are closed. The chart draws what SampleHistory
 * takes from the game's per-turn arrays.
 */
#include "screens/status.h"

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/ubmp.h"

namespace {

constexpr const char* kIcons = "a";  // the status window's, for its help

}  // namespace

int TurnNumber(const TGameState& g) { return HistoryIndex(g.CurYear, g.CurDay); }

HistoryChart SampleHistory(const TGameState& g) {
    HistoryChart h;
    const long t = TurnNumber(g);
    double largest = 0;
    for (int i = 1; i <= 100; ++i) {
        // Whole-number division picks the turn: with t = 250, point 1 reads entry 2 and point 100
        // entry 250, the current turn. Below 100 turns neighbouring points repeat an entry, and at
        // t = 0 they all read entry 0.
        const long k = t * i / 100;
        h.F[i] = std::max(0.0, g.agent_fortune[k]);
        h.C[i] = std::max(0.0, g.agent_credit[k]);
        h.L[i] = std::max(0.0, g.agent_lot[k]);
        // Uses the cash and credit as clamped above, but the account as it stands. Cash 50000,
        // credit 20000 and 90000 on account give 20000; the lots are not counted.
        h.P[i] = h.F[i] - h.C[i] + g.agent_account[k] - 100000;
        largest = std::max({largest, h.F[i], h.C[i], h.L[i], std::fabs(h.P[i])});
    }
    // A tenth of headroom over the largest value; profit went in by its size, so a deep loss fits
    // the scale too.
    h.Max = largest * 1.1;
    return h;
}

StatusScreen::StatusScreen(Session& session)
    : session_(session), t_(session.Texts().Status), table_(session.Texts().LotTable), agent_(session) {}

std::vector<std::string> StatusScreen::LotWindowText(int lots) const {
    if (lots == 0) return {t_.NoLots};
    return table_.Head();
}

void StatusScreen::PutInfo(const std::function<void()>& passWeek) {
    std::optional<Window> status = agent_.PutInfo(*session_.Game().Agent);
    // A status window already open is its own screen's, under this one.
    if (!status) return;
    CityPicture(*status);
    gr::SetCursor(session_.Windows().DefaultCursor());
    WindowInput<StatusCommand> in;
    do {
        in = status->Next<StatusCommand>();
        // In a do-while, continue goes on to the condition, so a Closed event still ends the loop
        // from here.
        if (in.event != WindowEvent::Command) continue;  // the right button too does nothing here
        switch (in.command) {
            case StatusCommand::Lots: LotList(); break;
            case StatusCommand::History: TimeGraph(); break;
            case StatusCommand::SkipWeek: SkipWeek(*status, passWeek); break;
            case StatusCommand::Help: HelpWindow("info", layout::kHelpStatus, t_.Help, HelpColumn(kIcons, 1, 3)); break;
        }
    } while (in.event != WindowEvent::Closed);
}

void StatusScreen::CityPicture(const Window& w) const {
    const gr::Point at = layout::kWorkPicture;
    // Cities count from 0 and their pictures from 1: CurCity 3 shows 4.bmp.
    PutBMP(w.Dc(), at.x, at.y, NumText(session_.Game().CurCity + 1) + ".bmp", true);
}

// The lots the player carries, as many as the window lists, held until
// closed.
void StatusScreen::LotList() {
    const TLotColl& lots = *session_.Game().Agent->LotCollHave;
    const int n = lots.Count();
    Window list = session_.Windows().Open(
        {.key = "lot",
         .placement = layout::Place(layout::kLots.x, layout::kLots.y, layout::kLotsWidth, layout::LotWindowHeight(n)),
         .title = t_.LotsTitle,
         .lines = LotWindowText(n)});
    list.Draw();
    // The height above was asked for with the full count n, while the rows stop at kLotRowsShown.
    // With no lots the table stays empty and the window's text says so.
    strArr rows(std::min(n, layout::kLotRowsShown));
    // Table rows count from 1, the collection from 0.
    for (int k = 0; k < rows.size(); ++k) rows[k + 1] = table_.Row(*lots.At(k));
    table_.Show(list, layout::kLotRowsBelowHead, rows);
    while (list.Next() != WindowEvent::Closed) {
    }
}

void StatusScreen::SkipWeek(Window& status, const std::function<void()>& passWeek) {
    if (session_.Game().bankrot != 0) return;
    MessageStr(layout::kMsgWeek, t_.WeekPassed);
    passWeek();
    // The status window may have been closed while the week passed; there is then nothing to
    // redraw.
    if (!status.IsOpen()) return;
    // All of the window anew, not the date and the cash alone: the week may
    // have paid a credit, moved deposits or charged a debt.
    agent_.ShowInfoAgain(status, *session_.Game().Agent);
    CityPicture(status);
}

void StatusScreen::TimeGraph() {
    Window chart =
        session_.Windows().Open({.key = "graph", .placement = layout::kHistoryChart, .title = t_.ChartTitle});
    chart.Draw();
    const gr::Handle dc = chart.Dc();
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, kBlack);
    const gr::Point at = layout::kHistoryLegend;
    constexpr int step = layout::kHistoryLegendStep;
    // Kept for its width in pixels, which places the coloured words of the second column below.
    const std::string firstColumn = PadRight(t_.CashCurve, std::size_t(t_.LegendColumn));
    gr::OutTextXY(dc, at.x, at.y, firstColumn + t_.ProfitCurve);
    gr::OutTextXY(dc, at.x, at.y + step, PadRight(t_.CreditCurve, std::size_t(t_.LegendColumn)) + t_.LossCurve);
    gr::OutTextXY(dc, at.x, at.y + 2 * step, t_.LotsCurve);
    // Each word in colour one pixel up and left of its black shadow.
    auto label = [dc, at](int x, int line, gr::Colour c, const std::string& s) {
        gr::SetTextColor(dc, c);
        gr::OutTextXY(dc, x - 1, at.y - 1 + line * step, s);
    };
    label(at.x, 0, kWhite, t_.CashCurve);
    label(at.x, 1, kYellow, t_.CreditCurve);
    label(at.x, 2, kBlue, t_.LotsCurve);
    // The second column's shadow is where the black line's text puts it in
    // the window's font.
    const int column = at.x + gr::TextWidth(dc, firstColumn);
    label(column, 0, kGreen, t_.ProfitCurve);
    label(column, 1, kRed, t_.LossCurve);

    HistoryChart h = SampleHistory(session_.Game());
    double max = h.Max;
    const gr::Rect p = layout::kHistoryPlot;
    // The curves share one scale: h.Max goes into the first call and each result into the next, so
    // the calls depend on their order. Each curve is placed a pixel higher than the one before, so
    // that equal values do not fall on the same line.
    max = Graphics(chart, &h.F, p.left, p.top, p.width(), p.height(), true, kWhite, kBlack, max);
    max = Graphics(chart, &h.C, p.left, p.top - 1, p.width(), p.height(), false, kYellow, kBlack, max);
    max = Graphics(chart, &h.L, p.left, p.top - 2, p.width(), p.height(), false, kBlue, kBlack, max);
    AbsGraphics(chart, &h.P, p.left, p.top - 3, p.width(), p.height(), false, kGreen, kRed, kBlack, max);
    while (chart.Next() != WindowEvent::Closed) {
    }
}
