#pragma once
// Saved games as the player sees them: the questions, the messages and the
// wait cursor around the file's bytes.

#include <functional>
#include <string>

// Asks for a number and writes the game to its file; Saved is set once it
// is written.
void SaveGame(bool& Saved);

// Reads the game of the file named (asked for, after a warning, when name is
// empty) and shows the player's status; false when nothing was read. A game
// read brings its street view, which the caller draws once the windows over
// the street are closed. An altered file ends the program. loaded, when
// given, runs once the game is loaded and before its status is shown: for the
// window the load was asked from to show the new game.
bool LoadGame(const std::string& name, const std::function<void()>& loaded = {});
