// A saved game (SAVE\<name>.bis) as the game reads it: the whole file checked,
// then the consistency test, then put into a running game of six cities.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/saves.h"
#include "core/start.h"
#include "core/state.h"
#include "platform/cp866.h"

namespace {

// A small catalogue, so that a game with its cities exists to restore into.
bool MakeGame() {
    NewGame();
    return StartNewGame(1, "default.dat",
                        ParseModel("1 600\n"
                                   "1\nЗерно\n1 1 1 1 1 1 1 1 1 1 1 2\n1 1 1 1 1 1 1 1 1 3\n100 300\n10 20\n180\n1\n"_cp));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool made = MakeGame();
    if (!made) __builtin_trap();
    SavedGame s;
    if (!ReadGame(std::string(reinterpret_cast<const char*>(data), size), s)) return 0;
    if (!Consistent(s)) return 0;
    RestoreGame(s, Game());
    (void)StoreGame(Game());  // what was read can be written again
    return 0;
}
