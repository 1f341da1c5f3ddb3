#pragma once
// The game driver: start-up, the main loop of weeks and the end of the game.
// Its other operations are the screens' own, named here as the driver has
// always called them.

#include <string>
#include <vector>

#include "core/turn.h"
#include "screens/session.h"
#include "screens/street.h"
#include "toolkit/collection.h"

class TMonitor : public TObject {
public:
    // Start-up: the command line, graphics and windows, the intro pictures,
    // the main window with the street, the generator, the catalogue, the
    // country, the player, the name prompt and the greeting (or a saved game).
    void Init(const std::vector<std::string>& args);

    // Weeks, each a turn followed by the street screen, until the game ends.
    void RunMon();

    // One weekly turn (WeeklyTurn); a lost game and the turn that ends the
    // last year end the program there. Flag going in: stay quiet when a debt
    // countdown starts; set when the turn ended the last year.
    TurnEnd Analysis(bool& Flag);

    // The player's status screen (PlayerStatus) and its history chart.
    void PutInfo();
    void TimeGraph();

    // The street screen (StreetInput); returns after a command that used up
    // the week, or with Stop set when the player ended the game.
    void GetInputUser(bool& Stop);

    // After the eleventh year: the final report and final.txt; true then.
    bool DefineExit();

    // The final picture, then the driver's objects are freed.
    void Done();

    // A journey from the transport agency (TransportAgency).
    void MoveInOtherCity();

    // The post office (city information) and the analytics agency.
    void ComputeGraph();
    void AnalizGraph();

    // Saved games (SaveGame, LoadGame).
    void Store(bool& Saved);
    bool Restore(const std::string& name);

    // The street of the run, whose hot areas in the main window call it.
    Street& TheStreet() { return street_; }

private:
    Session session_;
    Street street_{session_};
};

// The one game driver.
TMonitor& Monitor();

// The lines of the greeting for a new player.
std::vector<std::string> GreetingLines(const std::string& name);

// The game's own arguments: the command line without the platform's keys
// (/NOVIDEO, /PLAY=file, /TRACE=file: gr::IsPlatformKey), so that "?" and
// "/A" are looked for where the player put them.
std::vector<std::string> GameArguments(int argc, char** argv);
