#pragma once
// The player's figures in the words of the windows that show them, each
// from its screen's table of the edition given: the status window's title
// and lines. Nothing here opens a window, so that whatever wants only the
// texts (a test, the saved games' fuzzer) builds them alone.

#include <string>
#include <vector>

#include "screens/edition.h"

class TAgent;

// "Ваше состояние на февраль 1992 года".
std::string StatusTitle(const TEdition& e, int curDay, int curYear);
// The eight lines of the status window at wealth level lev.
std::vector<std::string> StatusLines(const TEdition& e, const TAgent& a, int lev);
