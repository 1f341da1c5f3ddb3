/*
 * Holds the player's money and carried lots, and words the status window. Wealth gives the total,
 * LevelOf turns it into a level, and StatusLines uses that level to look up the cost of living.
 */
#include "market/agent.h"

#include <cmath>

#include "toolkit/format.h"
#include "market/world.h"
#include "platform/cp866.h"

TAgent::TAgent(const std::string& AName, double AFortune, TCity* APlace)
    : Name(AName), Fortune(AFortune), LotCollHave(std::make_unique<TLotColl>(kAgentLots, 0)), Place(APlace) {}

TAgent::~TAgent() { LotCollHave.reset(); }

// Currency in Valute is not counted, so buying it lowers the wealth.
double TAgent::Wealth() const { return Fortune + Account - Credit; }

int16_t LevelOf(double total) {
    int16_t lev = 1;
    // Counts the thresholds reached: 1000000 exactly gives level 2, and a negative total stays at
    // 1.
    for (double threshold : LevelThresholds)
        if (total >= threshold) ++lev;
    return lev;
}

std::string StatusTitle(int curDay, int curYear) {
    return "Ваше состояние на "_cp + DateText(curDay, curYear) + YearWord();
}

std::vector<std::string> StatusLines(const TAgent& a, int lev) {
    std::vector<std::string> lines;
    lines.push_back("     "_cp + a.Name + ",");
    lines.push_back("     Вы находитесь в городе "_cp + a.Place->Name);
    lines.push_back("     Стоимость жизни - "_cp + IntText(CostLife[lev]));
    // Either branch adds one line, so the window keeps its eight; a debt is shown without its
    // minus sign.
    if (a.Fortune > 0)
        lines.push_back("     Наличных денег - "_cp + IntText(std::fabs(a.Fortune)));
    else
        lines.push_back("     Долг - "_cp + IntText(std::fabs(a.Fortune)));
    lines.push_back("     На счетах - "_cp + Fix2(a.Account));
    lines.push_back("     Задолженность по кредиту - "_cp + Fix2(a.Credit));
    lines.push_back(" ");
    lines.push_back("     В твердой валюте - "_cp + IntText(a.Valute));
    return lines;
}
