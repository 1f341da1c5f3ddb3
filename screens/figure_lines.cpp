#include "screens/figure_lines.h"

#include <cmath>

#include "market/agent.h"
#include "market/world.h"
#include "toolkit/format.h"

std::string TurnMessageText(const TEdition& e, TurnMessage what, double figure) {
    const TurnTexts& t = e.Turn;
    switch (what) {
        case TurnMessage::Countdown: {
            const long long weeks = static_cast<long long>(figure);
            return t.CountdownHead + NumText(weeks) + (weeks == 1 ? t.OneWeekLeft : t.WeeksLeft);
        }
        case TurnMessage::CreditDue: return t.DueHead + Fix2(figure) + t.DueTail;
        case TurnMessage::LivingCost: return t.LivingCostHead + IntText(figure) + t.LivingCostTail;
        case TurnMessage::Debt: break;
    }
    return t.DebtHead + Fix2(std::fabs(figure)) + t.DebtTail;
}

std::string StatusTitle(const TEdition& e, int curDay, int curYear) {
    return e.Status.Title + DateText(curDay, curYear) + e.Date.YearWord;
}

std::vector<std::string> StatusLines(const TEdition& e, const TAgent& a, int lev) {
    const StatusTexts& t = e.Status;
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
