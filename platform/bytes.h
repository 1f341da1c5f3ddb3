#pragma once
// Blocks of bytes compared for equality as fast as the platform allows.

#include <cstddef>
#include <cstdint>
#include <cstring>

// Whether the n bytes at a and at b are the same. The browser's C library
// compares byte by byte, which for the tens of kilobytes under a window is
// most of the work: there they are compared eight bytes a step. Elsewhere
// the C library's own comparison is the faster.
inline bool SameBytes(const void* a, const void* b, std::size_t n) {
#ifdef __EMSCRIPTEN__
    const auto* p = static_cast<const unsigned char*>(a);
    const auto* q = static_cast<const unsigned char*>(b);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y) return false;
    }
    for (; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
#else
    return std::memcmp(a, b, n) == 0;
#endif
}
