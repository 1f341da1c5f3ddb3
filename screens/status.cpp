#include "screens/status.h"

#include <algorithm>
#include <cmath>

#include "toolkit/format.h"
#include "screens/edition.h"
#include "core/state.h"
#include "screens/windows.h"
#include "market/world.h"
#include "market/agent.h"
#include "screens/agent_screen.h"
#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/screen.h"

int TurnNumber(const TGameState& g) { return HistoryIndex(g.CurYear, g.CurDay); }

HistoryChart SampleHistory(const TGameState& g) {
    HistoryChart h;
    const long t = TurnNumber(g);
    double largest = 0;
    for (int i = 1; i <= 100; ++i) {
        const long k = t * i / 100;
        h.F[i] = std::max(0.0, g.agent_fortune[k]);
        h.C[i] = std::max(0.0, g.agent_credit[k]);
        h.L[i] = std::max(0.0, g.agent_lot[k]);
        h.P[i] = h.F[i] - h.C[i] + g.agent_account[k] - 100000;
        largest = std::max({largest, h.F[i], h.C[i], h.L[i], std::fabs(h.P[i])});
    }
    h.Max = largest * 1.1;
    return h;
}

std::vector<std::string> LotWindowText(int lots) {
    if (lots == 0) return {Edition().Lots.None};
    return LotTableHead();
}

namespace {

void CityPicture() { PutPicture(layout::kWorkPicture.x, layout::kWorkPicture.y, std::to_string(Game().CurCity + 1) + ".bmp"); }

void LotList() {
    const TLotColl& lots = *Game().Agent->LotCollHave;
    const int n = lots.Count();
    if (!SelectWindow("lot")) {
        OpenWindow("lot", WinSet({}), layout::Place(layout::kLots.x, layout::kLots.y, layout::kLotsWidth, layout::LotWindowHeight(n)),
                   Edition().Lots.Title,
                   LotWindowText(n));
        DrawCurrentWindow();
    }
    if (n > 0) {
        strArr rows(layout::kLotRowsShown);
        const LotTable table(Edition().LotTable);
        for (int k = 0; k < n && k < layout::kLotRowsShown; ++k) rows[k + 1] = table.Row(*lots.At(k));
        ListLotRows(layout::kLotRowsBelowHead, rows, std::min(n, layout::kLotRowsShown));
    }
    WaitWindowClosed();
}

void SkipWeek(const std::function<void()>& passWeek) {
    TGameState& g = Game();
    if (g.bankrot != 0) return;
    MessageStr(layout::kMsgWeek, "Прошла неделя ..."_cp);
    passWeek();
    // A window the turn left open (the crime warning) is held here until the
    // player closes it, so that the status screen's icons stay its own.
    while (CurrentWindow() != &MAIN() && CurrentWindow()->Descriptor != "agent") WaitWindowClosed();
    if (CurrentWindow()->Descriptor != "agent") return;
    // All of the window anew, not the date and the cash alone: the week may
    // have paid a credit, moved deposits or charged a debt.
    ShowInfoAgain(*g.Agent);
    CityPicture();
}

void StatusHelp() {
    HelpWindow("info", layout::kHelpStatus,
               {" ", " ", Edition().Lots.Help, " ", " ",
                "      динамика состояния"_cp, " ", " ", "      пропустить неделю"_cp},
               HelpColumn("a", 1, 3));
}

}  // namespace

void StatusScreen(const std::function<void()>& passWeek) {
    TGameState& g = Game();
    ::PutInfo(*g.Agent);
    CityPicture();
    gr::SetCursor(hDefaultCursor());
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        switch (cmd) {
            case 1: LotList(); break;
            case 2: HistoryGraph(); break;
            case 3: SkipWeek(passWeek); break;
            case 4: StatusHelp(); break;
            default: break;
        }
    } while (cmd != layout::kCmdClosed);
}

void HistoryGraph() {
    if (!SelectWindow("graph")) {
        OpenWindow("graph", WinSet({}), layout::kHistoryChart, "Ваше состояние за прошедшее время"_cp, {});
        DrawCurrentWindow();
    }
    gr::Handle dc = CurrentWindow()->DCR;
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, kBlack);
    const gr::Point at = layout::kHistoryLegend;
    const int step = layout::kHistoryLegendStep;
    gr::OutTextXY(dc, at.x, at.y, "Наличность       Прибыль"_cp);
    gr::OutTextXY(dc, at.x, at.y + step, "Долг банку       Убытки"_cp);
    const std::string& lotsWord = Edition().Lots.Legend;
    gr::OutTextXY(dc, at.x, at.y + 2 * step, lotsWord);
    // Each word in colour one pixel up and left of its black shadow.
    auto label = [dc, at, step](int x, int line, gr::Colour c, const std::string& s) {
        gr::SetTextColor(dc, c);
        gr::OutTextXY(dc, x - 1, at.y - 1 + line * step, s);
    };
    label(at.x, 0, kWhite, "Наличность"_cp);
    label(at.x, 1, kYellow, "Долг банку"_cp);
    label(at.x, 2, kBlue, lotsWord);
    // The second column's shadow is where the black line's text puts it in
    // the window's font.
    const int column = at.x + gr::TextWidth(dc, "Наличность       "_cp);
    label(column, 0, kGreen, "Прибыль"_cp);
    label(column, 1, kRed, "Убытки"_cp);

    HistoryChart h = SampleHistory(Game());
    double max = h.Max;
    const gr::Rect p = layout::kHistoryPlot;
    Graphics(&h.F, p.left, p.top, p.width(), p.height(), true, kWhite, kBlack, max);
    Graphics(&h.C, p.left, p.top - 1, p.width(), p.height(), false, kYellow, kBlack, max);
    Graphics(&h.L, p.left, p.top - 2, p.width(), p.height(), false, kBlue, kBlack, max);
    AbsGraphics(&h.P, p.left, p.top - 3, p.width(), p.height(), false, kGreen, kRed, kBlack, max);
    WaitWindowClosed();
}
