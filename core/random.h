#pragma once
// The game's single random generator. Every random value comes from it in
// program order, so a fixed seed replays a whole game for the same inputs.

#include <cstdint>

// The generator's state; 0 when the program starts.
extern uint32_t RandSeed;

// Advances the state and returns (RandSeed * n) div 2^32: 0..n-1 (0 when n is 0).
uint16_t RandomInt(uint16_t n);

// Advances the state and returns a real in [0, 1).
double RandomReal();

// Seeds the state from the time of day: low word hours*256 + minutes, high word
// seconds*256 + hundredths.
void RandomizeFromClock();
