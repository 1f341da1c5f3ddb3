#pragma once
// Which edition of the game is running: the full game or the demo that plays
// DEMO.REC and then offers a reduced game. The executable fixes it at compile
// time (screens/edition.h) and sets it here once, before anything else runs;
// every layer below the screens reads it from here, so that the rules and the
// saved games are built once for both editions and their tests can look at
// either.

#include <string>

enum class Edition { Full, Demo };

void SetEdition(Edition e);
Edition CurrentEdition();
inline bool DemoEdition() { return CurrentEdition() == Edition::Demo; }

// What the edition says or uses where the two differ, chosen at the one place
// where it is said: a text by value, a table by reference to the caller's
// static one.
template <class T>
const T& ByEdition(const T& full, const T& demo) {
    return DemoEdition() ? demo : full;
}
inline std::string ByEdition(std::string full, std::string demo) { return DemoEdition() ? demo : full; }
