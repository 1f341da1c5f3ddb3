#pragma once
// The player's figures in the words of the windows that show them, each
// from its screen's table of the edition given: the weekly turn's messages,
// the status window's title and lines, and the summary of the final report
// (and final.txt) and of the exit menu. Nothing here opens a window, so that
// whatever wants only the texts (a test, the saved games' fuzzer) builds
// them alone.

#include <string>
#include <vector>

#include "core/report.h"
#include "core/turn.h"
#include "screens/edition.h"

class TAgent;

// A message of the turn about its figure: "Срок выплаты долга истекает
// через 3 недели" and the others.
std::string TurnMessageText(const TEdition& e, TurnMessage what, double figure);

// "Ваше состояние на февраль 1992 года".
std::string StatusTitle(const TEdition& e, int curDay, int curYear);
// The eight lines of the status window at wealth level lev.
std::vector<std::string> StatusLines(const TEdition& e, const TAgent& a, int lev);

// The eleven lines of the summary, the final report's (as final.txt has
// them) or the exit menu's; the demo's final report has a blank line more
// under its date.
std::vector<std::string> SummaryLines(const TEdition& e, const SummaryFigures& f, SummaryKind kind);
