#include "screens/figure_lines.h"

#include <cmath>

#include "market/agent.h"
#include "market/world.h"
#include "toolkit/format.h"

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
