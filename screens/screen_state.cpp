/*
 * Holds the single screen state, built on first use, and resets its per-game fields.
 */
#include "screens/screen_state.h"

#include "toolkit/proc.h"

TScreenState& Screen() {
    static TScreenState state;
    return state;
}

void NewGameScreen() {
    TScreenState& s = Screen();
    s.CurPlaceStreet = 5;
    s.tarh = 0;
    s.tb = 1;
    s.omka = 0;
    sound_flag() = false;
}
