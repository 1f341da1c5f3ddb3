// The full game's program, torv: the full edition is the one every layer
// starts with.
#include "screens/program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
