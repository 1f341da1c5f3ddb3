/*
 * Steps one shared 32-bit state by a linear congruential rule, wrapping modulo 2^32, and scales it
 * to integers or reals.
 */
#include "core/random.h"

#include "platform/dos.h"

uint32_t RandSeed = 0;

namespace {
void Advance() { RandSeed = RandSeed * 134775813u + 1u; }
}  // namespace

uint16_t RandomInt(uint16_t n) {
    Advance();
    return static_cast<uint16_t>((uint64_t(RandSeed) * n) >> 32);
}

double RandomReal() {
    Advance();
    // Read as signed, so state 0 gives 0.5 and 0x80000000 gives 0.
    int32_t s = static_cast<int32_t>(RandSeed);
    return (double(s) + 2147483648.0) / 4294967296.0;
}

void RandomizeFromClock() {
    dos::TimeOfDay t = dos::GetTime();
    uint32_t low = uint32_t(t.hour) * 256u + t.minute;
    uint32_t high = uint32_t(t.second) * 256u + t.hundredths;
    RandSeed = (high << 16) | (low & 0xFFFFu);
}
