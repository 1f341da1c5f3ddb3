#pragma once
// The command line of the game and the start of the random generator.

#include <cstdint>
#include <string>
#include <vector>

// The mouse types the command line's keys name (the platform's mouse is the
// same whichever is named).
enum : int {
    MouseSystemMouse1 = 900,  // /COM1
    MouseSystemMouse2 = 901,  // /COM2
    MicrosoftMouse = 902,     // /PS2
    DefaultMouse = 903,       // none of them
};

struct CommandLine {
    int mouse = DefaultMouse;
    int16_t seed = 0;  // N of /R=N
    std::string model = "default.dat";
    std::string gameName;          // a saved game to load; empty for a new game
    bool loseOnEveryTrip = false;  // /A or /a as the first argument
    std::string language;          // of /L= (LanguageKey), "" for none
};

// The three passes over the arguments (program name excluded): mouse keys and
// /R= first, /M= second, the game name third. The last of a kind wins.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// An argument from the terminal (UTF-8) in the game's code page. A character
// that CP866 lacks becomes kForeignChar rather than vanishing, so that an
// argument never turns into another one ("日1" is not "1").
constexpr char kForeignChar = 0x7F;
std::string ArgumentInCodePage(const std::string& utf8);

// True when a saved game's name (from the command line or the number box)
// means one file SAVE\<name up to its first ".">.bis: that part is not
// empty and holds no folder separator, no control character and no character
// the code page lacks. ("12.bis" and "12" are the same game.)
bool SavedGameName(const std::string& name);

// The files of the game a run with this command line reads, as DOS paths: the
// model, the saved game named, the sponsor's address, another language's
// catalogue and address, and (in the demo) the recorded input. No output of the run may be one of them.
std::vector<std::string> RunInputs(const CommandLine& c);

// The names of the files the game writes as it plays, '#' for the number the
// player types: the final report, the exit menu's reports and the saved
// games. No output of a run may take one of them: the game would write over it.
std::vector<std::string> GameWrites();

// The language /L= names, in capitals ("EN", "RU"); "" when no /L= does. The
// last one wins.
std::string LanguageKey(const std::vector<std::string>& args);

// True when the first argument, /L= keys aside, is exactly "?".
bool AsksForKeyList(const std::vector<std::string>& args);

// The key list, twelve lines in UTF-8 for the terminal.
const std::vector<std::string>& KeyList();

// Seeds the generator: N = 0 from the clock, N > 0 by N + 1 draws from state 0,
// N < 0 leaves the state at 0.
void SeedRandom(int16_t N);
