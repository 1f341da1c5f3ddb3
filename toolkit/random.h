#pragma once
// The game's single random generator. Every random value comes from it in
// program order, so a fixed seed replays a whole game for the same inputs.
// The generator's state belongs to the running game (UseGenerator); until a
// game installs its own, a generator of the program's own is used.

#include <cstdint>

struct TRandom {
    uint32_t Seed = 0;  // 0 when a game starts
};

// The generator the functions below advance, from now on (not owned).
void UseGenerator(TRandom* generator);

// The state of the generator in use, and setting it.
uint32_t RandSeed();
void SetRandSeed(uint32_t seed);

// Advances the state and returns (RandSeed * n) div 2^32: 0..n-1 (0 when n is 0).
uint16_t RandomInt(uint16_t n);

// Advances the state and returns a real in [0, 1).
double RandomReal();

// Seeds the state from the time of day: low word hours*256 + minutes, high word
// seconds*256 + hundredths.
void RandomizeFromClock();

// Mean + Spread * (sum of 12 uniform draws - 6) / 3: about normal, mean the
// middle of the range, standard deviation (High - Low) / 6.
double GeneratVar(double Low, double High);
