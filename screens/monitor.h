#pragma once
// The game driver: start-up, the main loop of weeks and the end of the game.
// The operations it calls keep their own names where they are: the weekly
// turn (Analysis) in the turn's screen, the street (GetInputUser), the saved
// games (Store, Restore), the status screen, the journey, the post office
// and the analytics agency in their screens.

#include <string>
#include <vector>

#include "screens/session.h"
#include "screens/street.h"

class TMonitor {
public:
    // Start-up: the command line, graphics and windows, the intro pictures,
    // the main window with the street, the generator, the catalogue, the
    // country, the player, the name prompt and the greeting (or a saved game).
    void Init(const std::vector<std::string>& args);

    // Weeks, each a weekly turn followed by the street screen, until the game
    // ends.
    void RunMon();

    // After the eleventh year: the final report and final.txt; true then.
    bool DefineExit();

    // The final picture, then the driver's objects are freed.
    void Done();

    // The street of the run, whose hot areas in the main window call it.
    Street& TheStreet() { return street_; }

private:
    // The new player named and greeted; true when a saved game was loaded
    // instead, its street to be drawn.
    bool NewPlayer();

    Session session_;
    Street street_{session_};
    // False while a game loaded at the name prompt waits for its first
    // move: its week was turned before it was saved.
    bool turnBeforeFirstMove_ = true;
};

// The one game driver, which the program starts.
TMonitor& Monitor();

// The game's own arguments: the command line without the platform's keys
// (/NOVIDEO, /PLAY=file, /TRACE=file: gr::IsPlatformKey), so that "?" and
// "/A" are looked for where the player put them.
std::vector<std::string> GameArguments(int argc, char** argv);
