/*
 * Turns figures of the turn, the player and the final summary into finished strings, joining each
 * number to the label and tail from the given edition's tables. The functions keep no state and
 * read the edition from their argument, so two editions can be written side by side.
 */
#include "screens/figure_lines.h"

#include <cmath>

#include "market/agent.h"
#include "market/world.h"
#include "toolkit/format.h"

std::string TurnMessageText(const TEdition& e, TurnMessage what, double figure) {
    const TurnTexts& t = e.Turn;
    switch (what) {
        case TurnMessage::Countdown: {
            // The fraction is cut off, not rounded: 1.9 counts as 1 and takes the wording for one
            // week.
            const long long weeks = static_cast<long long>(figure);
            return t.CountdownHead + NumText(weeks) + (weeks == 1 ? t.OneWeekLeft : t.WeeksLeft);
        }
        case TurnMessage::CreditDue: return t.DueHead + Fix2(figure) + t.DueTail;
        case TurnMessage::LivingCost: return t.LivingCostHead + IntText(figure) + t.LivingCostTail;
        case TurnMessage::Debt: break;
    }
    // Debt leaves the switch to end here. The sign is dropped because the words already say it is
    // a debt: -1234.5 is written as 1234.5.
    return t.DebtHead + Fix2(std::fabs(figure)) + t.DebtTail;
}

std::string StatusTitle(const TEdition& e, int curDay, int curYear) {
    return e.Status.Title + DateText(curDay, curYear) + e.Date.YearWord;
}

std::vector<std::string> StatusLines(const TEdition& e, const TAgent& a, int lev) {
    const StatusTexts& t = e.Status;
    // lev indexes CostLife directly and Place is followed unchecked, so both must be valid. A
    // Fortune of exactly 0 takes the debt label.
    return {
        t.NameHead + a.Name + t.NameTail,
        t.City + a.Place->Name,
        t.LivingCost + IntText(CostLife[lev]),
        (a.Fortune > 0 ? t.Cash : t.Debt) + IntText(std::fabs(a.Fortune)),
        t.Accounts + Fix2(a.Account),
        t.Credit + Fix2(a.Credit),
        " ",
        t.Currency + IntText(a.Valute),
    };
}

std::vector<std::string> SummaryLines(const TEdition& e, const SummaryFigures& f, SummaryKind kind) {
    const SummaryTexts& t = e.Summary;
    const bool report = kind == SummaryKind::FinalReport;
    const double cash = f.fortune + f.lotsHalf;
    auto row = [&t](const std::string& label, const std::string& figure) {
        return label + PadRight(figure, std::size_t(t.FigureWidth)) + t.RowEnd;
    };
    std::vector<std::string> lines{" " + DateText(f.curDay, f.curYear) + e.Date.YearWord + t.ModelHead + f.model};
    if (report) lines.insert(lines.end(), t.UnderFinalDate.begin(), t.UnderFinalDate.end());
    lines.push_back(report ? t.FinalTop : t.ExitTop);
    lines.push_back(t.Name + PadRight(f.name, std::size_t(t.NameWidth)) + t.RowEnd);
    lines.push_back(t.UnderName);
    // Only the shown cash stops at zero: a fortune of -500 with lotsHalf 200 gives -300, written
    // "0". The total below is worked out from the unchanged figures.
    lines.push_back(row(t.Cash, cash < 0 ? "0" : IntText(cash)));
    lines.push_back(row(t.Accounts, IntText(f.account)));
    lines.push_back(row(t.Credit, IntText(f.credit)));
    lines.push_back(row(report ? t.FinalCurrency : t.ExitCurrency, Fix2(f.valute)));
    lines.push_back(t.AboveTotal);
    lines.push_back(row(t.Total, IntText(FinalTotal(f))));
    lines.push_back(t.Bottom);
    return lines;
}
