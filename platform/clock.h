#pragma once
// Time: the time of day, the milliseconds since the start, delays and
// display frames (all virtual under /NOVIDEO).

#include <cstdint>

namespace dos {

struct TimeOfDay {
    uint8_t hour, minute, second, hundredths;
};

// The time of day (the virtual clock under /NOVIDEO).
TimeOfDay GetTime();

// Milliseconds since the program started (virtual under /NOVIDEO).
uint32_t Milliseconds();

// Shows the current frame, then sleeps ms milliseconds (advances the virtual
// clock under /NOVIDEO). Input arriving meanwhile is queued, not lost.
void Delay(int ms);

}  // namespace dos

namespace gr {

// Shows the frame (if it changed), then sleeps until the next display frame
// (60 a second; under /NOVIDEO the virtual clock moves on instead). Effects
// call it after each step, so that every step stays on screen for at least one
// frame: a push of 15 steps takes about a quarter of a second. Input arriving
// meanwhile is queued.
void WaitFrame();

}  // namespace gr
