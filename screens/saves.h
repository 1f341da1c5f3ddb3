#pragma once
// Saved games as the player sees them: the questions, the messages and the
// wait cursor around the file's bytes.

#include <string>

// Asks for a number and writes the game to its file; Saved is set once it
// is written.
void SaveGame(bool& Saved);

// Reads the game of the file named (asked for, after a warning, when name is
// empty) and shows the player's status; false when nothing was read. A game
// read brings its street view, which the caller draws once the windows over
// the street are closed. An altered file ends the program.
bool LoadGame(const std::string& name);
