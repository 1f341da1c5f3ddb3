#pragma once
// Blocks of bytes compared for equality as fast as the platform allows.

#include <cstddef>

// Whether the n bytes at a and at b are the same. Each build compares them
// its own fastest way (native_host.cpp, web_host.cpp): the tens of kilobytes
// under a window are compared often.
bool SameBytes(const void* a, const void* b, std::size_t n);
