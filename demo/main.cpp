// The demo edition's program, torv-demo: the demo's record and seams, then the
// game.
#include "demo/edition.h"
#include "screens/program.h"

int main(int argc, char** argv) {
    demo::Start();
    return RunProgram(argc, argv);
}
