#pragma once
// The command line of the game and the start of the random generator.

#include <cstdint>
#include <string>
#include <vector>

struct CommandLine {
    int mouse = 903;                  // platform mouse type
    int16_t seed = 0;                 // N of /R=N
    std::string model = "default.dat";
    std::string gameName;             // a saved game to load; empty for a new game
    bool loseOnEveryTrip = false;     // /A or /a as the first argument
};

// The three passes over the arguments (program name excluded): mouse keys and
// /R= first, /M= second, the game name third. The last of a kind wins.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// True when the first argument is exactly "?".
bool AsksForKeyList(const std::vector<std::string>& args);

// The key list, eleven lines in UTF-8 for the terminal.
const std::vector<std::string>& KeyList();

// Seeds the generator: N = 0 from the clock, N > 0 by N + 1 draws from state 0,
// N < 0 leaves the state at 0.
void SeedRandom(int16_t N);
