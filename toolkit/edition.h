#pragma once
// Which edition of the game is running: the full game or the demo that plays
// DEMO.REC and then offers a reduced game. The executable fixes it at compile
// time (screens/edition.h) and sets it here once, before anything else runs;
// every layer below the screens reads it from here, so that the rules and the
// saved games are built once for both editions and their tests can look at
// either.

enum class Edition { Full, Demo };

void SetEdition(Edition e);
Edition CurrentEdition();
inline bool DemoEdition() { return CurrentEdition() == Edition::Demo; }

// The demo's own texts where the full edition says it differently: the
// edition's word chosen at one place.
template <class T>
const T& ByEdition(const T& full, const T& demo) {
    return DemoEdition() ? demo : full;
}
