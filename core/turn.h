#pragma once
// The weekly turn: the debt countdown, the calendar, the cities' week, the
// living cost by wealth level, the history and the start of a debt countdown.
// Its windows and sounds go through TurnUi, so the order of a turn can be
// followed without a screen.

#include <cstdint>

#include "market/market_state.h"

// The messages of the turn itself, each with its figure; the screen writes
// each and decides where it stands.
enum class TurnMessage {
    Countdown,   // the weeks left to pay a debt
    CreditDue,   // a credit fell due and was paid: the sum paid
    LivingCost,  // the living cost changed with the level: the new weekly cost
    Debt,        // the cash ran out, a debt countdown starts: the cash, below 0
};

class TurnUi {
public:
    virtual ~TurnUi() = default;
    virtual void Message(TurnMessage what, double figure) = 0;
    virtual void Notice(const TNotice& notice) = 0;  // what an institution told, in order
    virtual void Increase() = 0;
    virtual void Decrease() = 0;
    virtual void CrimeWarning() = 0;    // left open; the turn goes on
    virtual void Congratulation() = 0;  // held until closed
    virtual void ShowStatus() = 0;      // the player's status screen
};

enum class TurnEnd { GoesOn, YearsOver, Lost };

// One week, and how it ended: the game goes on, the years are over, or the
// debt countdown ran out with the cash still negative (the game is lost and
// nothing else of the week happens; the caller ends the game). With quiet
// the status screen is not shown when a debt countdown starts (the status
// screen's own skip of a week).
TurnEnd RunTurn(TurnUi& ui, bool quiet);

// What reaching a level brings.
enum class LevelNews { None, Cost500, Crime, Cost50000, Congratulation };

// The level of the week from the total before the week's charges, from level
// Lev and the one-time crime flag mlev: what it brings, and the level and the
// flag it leaves.
struct LevelStep {
    LevelNews news = LevelNews::None;
    int16_t Lev = 1;
    bool mlev = false;
};
LevelStep NextLevel(double total, int16_t Lev, bool mlev);
