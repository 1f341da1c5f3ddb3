// The sizes of the full game's windows that English changes, by the entry's
// name in its screen's table ("Bank.HelpWidth" is BankTexts' HelpWidth):
// where an English text runs longer than the Russian and the window must
// grow to hold it. The demo edition changes its own in demo/edition.cpp.
#include "screens/edition.h"

std::map<std::string, int> EnglishSizes() { return {}; }
