#pragma once
// What only the screens keep of the running game: the screen's drawing
// context, the mouse settings, the street view on show, and the positions of
// the bank's adverts and the sponsor's slogans. Apart from the rules, so that
// a rule never depends on what is shown.

#include <cstdint>

#include "platform/handle.h"

struct TScreenState {
    gr::Handle Dscreen = 0;  // the screen drawing context
    int16_t graphic_device = 0, mouse_system = 0;
    int16_t CurPlaceStreet = 5;  // the street view, 1..layout::kStreetViews
    int16_t tarh = 0;            // the bank advert shown last, 0..22
    int16_t tb = 1;              // the bank display counter, 1..6
    int16_t omka = 0;            // the sponsor slogan shown last, 0..7

    // A new game's: the drawing context and mouse settings kept, the street
    // at view 5, the adverts and slogans from their start.
    void NewGame();
};

// The screens' state of the running program (the session reaches it).
TScreenState& Screen();
