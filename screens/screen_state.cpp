/*
 * Holds the screens' one shared state, built on first use.
 */
#include "screens/screen_state.h"

TScreenState& Screen() {
    static TScreenState state;
    return state;
}

void TScreenState::NewGame() {
    CurPlaceStreet = 5;
    tarh = 0;
    tb = 1;
    omka = 0;
}
