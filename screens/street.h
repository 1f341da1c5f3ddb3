#pragma once
// The street screen: the main window's views, their buildings, and the
// commands of its icon bar.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class Session;
struct StreetTexts;

// The street's commands, numbered as the main window's icons stand.
enum class StreetCommand {
    Credits = 1,
    WalkLeft,
    WalkRight,
    Status,
    Sound,
    Bank,
    Depot,
    Transport,
    Post,
    Agency,
    Exchange,
    Exit,
    Help,
};
// Those of the exit menu.
enum class ExitCommand { Save = 1, Load, Report, End, Help };

// What a visit to the street came to: the player entered an institution,
// which used up the week, or ended the game.
enum class StreetOutcome { WeekUsed, GameEnded };

class Street {
public:
    explicit Street(Session& session);

    // The main window as the start-up opens it: 640 x 288 at (0, 0), the
    // game's title, the street's icons, made the window the input goes to
    // and drawn (the street view and its hot areas are ShowView's).
    void OpenMainWindow();
    // Gives the main window the hot areas of the current street view. They
    // call back into this street, which the driver keeps for the whole run.
    void SetHotAreas();
    // Draws the current street view in the main window, with its hot areas
    // (a game read from a file brings its own view).
    void ShowView();
    // The status line under the street view: the city, the month and week,
    // the cash and the lots carried. Drawn only while no window covers it
    // (one left open over the street gets it once it is closed).
    void ShowStatusLine();

    // The street screen (TMonitor.GetInputUser): the player's commands until
    // one uses up the week (an institution entered; the sponsor's office uses
    // none) or ends the game.
    StreetOutcome GetInputUser();

    // When set, called whenever the street is about to wait for the player's
    // next command, the game as the exit menu would save it (the soak tests
    // save and load the game there).
    void WhenWaiting(std::function<void(Street&)> f) { waiting_ = std::move(f); }

private:
    // The buildings of the street; every one but the sponsor's office has its
    // command too.
    enum class Building { Bank, Depot, Transport, Office, Post, Agency, Stock };
    struct HelpBook;

    const StreetTexts& T() const;
    void Enter(Building b);
    void Walk(int step);
    void SwitchSound();
    void Credits();
    bool ExitMenu();
    void PrintReport(const std::vector<std::string>& lines);
    void Help();
    void HoldPayoutNotice();
    int HelpWindowAt(const HelpBook& book, int page);

    Session& session_;
    bool weekUsed_ = false;  // in the visit under way
    std::function<void(Street&)> waiting_;
};
