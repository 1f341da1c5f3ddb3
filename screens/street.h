#pragma once
// The street screen: the main window's views, their buildings, and the
// commands of its icon bar.

#include <functional>
#include <string>
#include <vector>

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

// The main window as the start-up opens it: 640 x 288 at (0, 0), the game's
// title, icons 1..13, made the current window and drawn (the street view and
// its hot areas are SetStreetHotAreas' and ShowStreetView's).
void OpenMainWindow();

// Gives the main window the hot areas of the current street view.
void SetStreetHotAreas();

// Draws the current street view in the main window, with its hot areas (a
// game read from a file brings its own view).
void ShowStreetView();

// The view after walking left (-1) or right (+1) from view n (1..6).
int NextStreetView(int n, int step);

// The file name of a street view: "street_3.pcx".
std::string StreetPicture(int n);

// The lines of the credits window.
std::vector<std::string> CreditsLines();

// The report file of the exit menu for a number the player typed: the
// answer cut before its first "." followed by ".txt"; empty when nothing is
// left of it.
std::string ReportFileName(const std::string& answer);

// The picture of the main window's icon n where it shows a state: the sound
// switch struck out while the sound is off; empty for every other icon.
std::string StreetIconPicture(int n);

// The street screen; returns after a command that used up the week (furt
// set), or with Stop set when the player ended the game.
void StreetInput(bool& Stop);

// When set, called whenever the street is about to wait for the player's
// next command, the game as the exit menu would save it (the soak tests save
// and load the game there).
std::function<void()>& StreetWaits();
