#pragma once
// The game driver: start-up, the main loop of weeks, the street and status
// screens it runs, and the end of the game.

#include <functional>
#include <string>
#include <vector>

#include "core/turn.h"
#include "toolkit/collection.h"

class TMonitor : public TObject {
public:
    // Start-up: the command line, graphics and windows, the intro pictures,
    // the main window with the street, the generator, the catalogue, the
    // country, the player, the name prompt and the greeting (or a saved game).
    void Init(const std::vector<std::string>& args);

    // Weeks, each a turn followed by the street screen, until the game ends.
    void RunMon();

    // When set, called by Analysis after every weekly turn, before a lost
    // game ends (the soak tests look over the game's state there).
    std::function<void()> AfterTurn;

    // One weekly turn; Flag as in RunTurn. A lost game ends here (GameLost),
    // and so does the turn that ends the last year (YearsOver), wherever the
    // week passed: the street's week, a skipped week, a journey's.
    TurnEnd Analysis(bool& Flag);

    // The last year over: the final report and final.txt, the final picture,
    // and the program ends.
    [[noreturn]] void YearsOver();

    // The lost game: the end picture, the status screen, the final picture,
    // and the program ends.
    [[noreturn]] void GameLost();

    // The player's status screen with the lots, the history chart and
    // skipping a week; returns when its window has been closed.
    void PutInfo();

    // The chart of the player's history.
    void TimeGraph();

    // The street screen; returns after a command that used up the week, or
    // with Stop set when the player ended the game.
    void GetInputUser(bool& Stop);

    // After the eleventh year: the final report and final.txt; true then.
    bool DefineExit();

    // The final picture, then the driver's objects are freed.
    void Done();

    // A journey to another city from the transport agency; furt is set only
    // when the journey was made (one refused uses up no week).
    void MoveInOtherCity();

    // The post office (city information) and the analytics agency.
    void ComputeGraph();
    void AnalizGraph();

    // Saved games (the street's exit menu and the command line). A game read
    // brings its street view, which the caller draws once the windows over
    // the street are closed.
    void Store(bool& Saved);
    // loaded, when given, runs once the game is loaded and before its status
    // is shown: for the window the load was asked from to show the new game.
    bool Restore(const std::string& name, const std::function<void()>& loaded = {});
};

// The one game driver.
TMonitor& Monitor();

// The contact telephone of the credits and of the final picture's advert.
extern const char* const kContactPhone;

// The advert line written over the final picture.
std::string FinalAdvertLine();

// The lines of the greeting for a new player.
std::vector<std::string> GreetingLines(const std::string& name);

// The game's own arguments: the command line without the platform's keys
// (/NOVIDEO, /PLAY=file, /TRACE=file: gr::IsPlatformKey), so that "?" and
// "/A" are looked for where the player put them.
std::vector<std::string> GameArguments(int argc, char** argv);
