#include "core/turn.h"

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/edition_rules.h"
#include "market/world.h"

LevelStep NextLevel(double total, int16_t Lev, bool mlev) {
    LevelStep step{LevelNews::None, LevelOf(total), mlev};
    switch (step.Lev) {
        case 1:
            if (Lev != 1) step.news = LevelNews::Cost500;
            break;
        case 2:
            // The crime warning comes once a game, however often level 2 is reached.
            if (!mlev) {
                step.news = LevelNews::Crime;
                step.mlev = true;
            }
            break;
        case 3:
            if (Lev != 3) step.news = LevelNews::Cost50000;
            break;
        default:
            if (Lev != 4) step.news = LevelNews::Congratulation;
            break;
    }
    return step;
}

TurnEnd RunTurn(TurnUi& ui, bool quiet) {
    TGameState& g = Game();
    TAgent& a = *g.Agent;

    // The last year is over (a game read at its end, or the rest of a journey
    // that began before the end): no week is left, the report is due (the
    // calendar stays at the end of the game and the history has no entry
    // beyond the last turn).
    if (g.CurYear >= SumYear) {
        return TurnEnd::YearsOver;
    }

    // The debt countdown.
    if (g.bankrot > 0) {
        --g.bankrot;
        if (g.bankrot == 0 && a.Fortune < 0) return TurnEnd::Lost;
        if (a.Fortune < 0) ui.Message(TurnMessage::Countdown, g.bankrot);
    }
    if (a.Fortune >= 0) g.bankrot = 0;

    // The calendar.
    g.CurDay = int16_t(g.CurDay + DeltaDate);
    g.GlobalTime = int16_t(g.GlobalTime + DeltaDate);
    if (g.CurDay >= YearDate) {
        g.CurDay = int16_t(g.CurDay - YearDate);
        g.CurYear = int16_t(g.CurYear + 1);
    }
    if (g.CurYear == SumYear) {
        return TurnEnd::YearsOver;
    }

    // The cities' week; the demo's markets, banks and warehouses stand still.
    const Settlement week = EditionRules().StillMarkets ? Settlement{} : g.Country->Analysis();
    std::vector<TNotice> notices = std::move(g.Notices);
    g.Notices.clear();
    for (const TNotice& n : notices) ui.Notice(n);
    if (week.Due > 0) {
        ui.Decrease();
        ui.Message(TurnMessage::CreditDue, week.Due);
    }
    if (week.Interest > 0) ui.Increase();

    // The level, from the wealth before this week's charges.
    const LevelStep level = NextLevel(a.Wealth(), g.Lev, g.mlev);
    g.Lev = level.Lev;
    g.mlev = level.mlev;
    switch (level.news) {
        case LevelNews::Cost500:
        case LevelNews::Cost50000: ui.Message(TurnMessage::LivingCost, CostLife[g.Lev]); break;
        case LevelNews::Crime: ui.CrimeWarning(); break;
        case LevelNews::Congratulation: ui.Congratulation(); break;
        case LevelNews::None: break;
    }

    // The charges.
    // A credit that fell due is paid out of the deposit in its bank as far as
    // that reaches, the rest out of the cash.
    a.Fortune = a.Fortune - CostLife[g.Lev] - (week.Due - week.FromAccount);
    a.Credit -= week.Due;
    a.Account += week.Interest - week.FromAccount;

    // The history of the new date.
    int idx = HistoryIndex(g.CurYear, g.CurDay);
    g.agent_fortune[idx] = a.Fortune;
    g.agent_account[idx] = a.Account;
    g.agent_credit[idx] = a.Credit;
    g.agent_lot[idx] = LotsCost(*a.LotCollHave);

    // A debt starts the countdown.
    if (a.Fortune < 0 && g.bankrot == 0) {
        g.bankrot = 5;
        g.agent_fortune[idx] = 0;
        ui.Message(TurnMessage::Debt, a.Fortune);
        if (!quiet) ui.ShowStatus();
    }
    return TurnEnd::GoesOn;
}
