#pragma once
// The game as a program, for each edition's main: the edition's record and
// seams are set first, then this runs the game and returns the exit code.

int RunProgram(int argc, char** argv);
