#pragma once
// The player's status screen and the history chart.

#include <functional>
#include <string>
#include <vector>

#include "screens/agent_screen.h"
#include "screens/lot_table.h"
#include "toolkit/proc.h"

class Session;
struct StatusTexts;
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

// The status screen's commands, numbered as its icons stand: the lots, the
// history chart, skipping a week, the help.
enum class StatusCommand { Lots = 1, History, SkipWeek, Help };

class StatusScreen {
public:
    explicit StatusScreen(Session& session);

    // The player's status screen (TMonitor.PutInfo) in the status window,
    // with the lots, the history chart and skipping a week, which passWeek
    // does (one weekly turn, and what it leaves open held until the player
    // closes it) unless a debt countdown runs; returns when its window has
    // been closed.
    void PutInfo(const std::function<void()>& passWeek);
    // The chart of the player's history (TMonitor.TimeGraph), held until
    // closed.
    void TimeGraph();

    // The lot window's text for n lots (its height is the layout's).
    std::vector<std::string> LotWindowText(int lots) const;

private:
    void LotList();
    void SkipWeek(Window& status, const std::function<void()>& passWeek);
    void CityPicture(const Window& w) const;

    Session& session_;
    const StatusTexts& t_;
    LotTable table_;
    AgentScreen agent_;
};
