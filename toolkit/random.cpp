#include "toolkit/random.h"

#include <array>

#include "platform/clock.h"

namespace {
TRandom g_own;
TRandom* g_current = &g_own;

constexpr uint32_t kMultiplier = 134775813u;

void Advance() { g_current->Seed = g_current->Seed * kMultiplier + 1u; }

// The generator n steps on from state s is kJump[n].mul * s + kJump[n].add
// (mod 2^32): the draws of a run can be computed side by side instead of one
// after the other.
struct Step {
    uint32_t mul, add;
};
template <int N>
constexpr std::array<Step, N + 1> Jumps() {
    std::array<Step, N + 1> jump{};
    jump[0] = {1u, 0u};
    for (int n = 1; n <= N; ++n) jump[n] = {jump[n - 1].mul * kMultiplier, jump[n - 1].add * kMultiplier + 1u};
    return jump;
}
constexpr int kVarDraws = 12;
constexpr std::array<Step, kVarDraws + 1> kJump = Jumps<kVarDraws>();
}  // namespace

void UseGenerator(TRandom* generator) { g_current = generator ? generator : &g_own; }

uint32_t RandSeed() { return g_current->Seed; }

void SetRandSeed(uint32_t seed) { g_current->Seed = seed; }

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
    SetRandSeed((high << 16) | (low & 0xFFFFu));
}

double GeneratVar(double Low, double High) {
    const double mean = (Low + High) / 2;
    const double spread = (High - Low) / 2;
    // Each of the twelve RandomReal draws is a whole number below 2^32 (its
    // state read as signed, plus 2^31: the state with its top bit flipped)
    // over 2^32, so their sum, added in any order, is exact in a double (below
    // 12 * 2^32 fits its 53 bits): the same sum of whole numbers over 2^32 is
    // the very same value.
    uint32_t& seed = g_current->Seed;
    const uint32_t s = seed;
    uint64_t states = 0;
    for (int n = 1; n <= kVarDraws; ++n) states += uint32_t(kJump[n].mul * s + kJump[n].add) ^ 0x80000000u;
    seed = kJump[kVarDraws].mul * s + kJump[kVarDraws].add;
    const double sum = double(states) / 4294967296.0;
    return mean + spread * (sum - 6) / 3;
}
