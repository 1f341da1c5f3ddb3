#pragma once
// The process: the memory check and the program's exit.

#include <cstdint>

namespace dos {

// Bytes of memory available to the process.
uint64_t FreeMemory();

// Ends the program through the platform's exit handler (the window is closed,
// sound stopped, output flushed).
[[noreturn]] void Exit(int code);

// Out of memory where the runtime would stop: "Runtime error 203" on stderr, exit 203.
[[noreturn]] void RuntimeError(int code);

}  // namespace dos
