#include "toolkit/random.h"

#include "platform/clock.h"

namespace {
TRandom g_own;
TRandom* g_current = &g_own;

void Advance() { RandSeed() = RandSeed() * 134775813u + 1u; }
}  // namespace

void UseGenerator(TRandom* generator) { g_current = generator ? generator : &g_own; }

uint32_t& RandSeed() { return g_current->Seed; }

uint16_t RandomInt(uint16_t n) {
    Advance();
    return static_cast<uint16_t>((uint64_t(RandSeed()) * n) >> 32);
}

double RandomReal() {
    Advance();
    int32_t s = static_cast<int32_t>(RandSeed());
    return (double(s) + 2147483648.0) / 4294967296.0;
}

void RandomizeFromClock() {
    dos::TimeOfDay t = dos::GetTime();
    uint32_t low = uint32_t(t.hour) * 256u + t.minute;
    uint32_t high = uint32_t(t.second) * 256u + t.hundredths;
    RandSeed() = (high << 16) | (low & 0xFFFFu);
}

double GeneratVar(double Low, double High) {
    const double mean = (Low + High) / 2;
    const double spread = (High - Low) / 2;
    double sum = 0;
    for (int i = 0; i < 12; ++i) sum += RandomReal();
    return mean + spread * (sum - 6) / 3;
}
