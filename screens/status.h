#pragma once
// The player's status screen and the history chart.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/proc.h"

struct TGameState;

// The four curves of the history chart: cash, credit, lots and profit over
// the inheritance, sampled at 100 points over the turns so far, and the
// scale they share.
struct HistoryChart {
    arr F, C, L, P;
    double Max = 0;
};
HistoryChart SampleHistory(const TGameState& g);

// The turn number of the current date.
int TurnNumber(const TGameState& g);

// The lot window's text for n lots (its height is the layout's).
std::vector<std::string> LotWindowText(int lots);

// The player's status screen with the lots, the history chart and skipping
// a week, which passWeek does (one weekly turn) unless the game is lost;
// returns when its window has been closed.
void StatusScreen(const std::function<void()>& passWeek);

// The chart of the player's history, held until closed.
void HistoryGraph();
