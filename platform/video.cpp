#include "platform/video.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TORV_X86_WIDE 1  // AVX and AVX2 code beside the plain, chosen at run time
#endif

#include "platform/internal.h"

namespace video {

uint8_t gDisplayPlanes[4][kPlaneSize];

namespace {

auto& gPlanes = gDisplayPlanes;
PaletteRegs gPalette = kDefaultPalette;
bool gDirty = true;

// The colours matched lately against the current palette (a colour's slot by
// a hash of it; key ~0u is empty), forgotten when the palette changes.
struct NearestCache {
    uint32_t key[64];
    int8_t index[64];
    void Clear() { std::fill(std::begin(key), std::end(key), ~0u); }
    NearestCache() { Clear(); }
};
NearestCache gNearest;

}  // namespace

void SetPalette(const PaletteRegs& regs) {
    for (size_t i = 0; i < regs.size(); ++i) gPalette[i] = regs[i] & 63;
    gNearest.Clear();
    gDirty = true;
}

PaletteRegs GetPalette() { return gPalette; }

uint32_t RegisterToRgb(uint8_t reg) {
    auto level = [reg](int twoThirds, int oneThird) {
        return (((reg >> twoThirds) & 1) * 2 + ((reg >> oneThird) & 1)) * 85;
    };
    uint32_t r = level(2, 5), g = level(1, 4), b = level(0, 3);
    return r | (g << 8) | (b << 16);
}

// Colours come from the program in the 16-colour convention of its day, where a
// dark component is 128 and light grey is 192, while the display's levels are 0,
// 85, 170 and 255. Matching against the display's own levels would make grey
// (128, 128, 128) and light grey (192, 192, 192) one colour, which loses every
// button shadow of the window frames; so each palette colour is compared at the
// levels 0, 128, 192, 255 instead. The display's exact colours (as in the
// pictures) still find themselves.
namespace {
int MatchLevel(uint32_t component) {
    static constexpr int kLevels[4] = {0, 128, 192, 255};
    return kLevels[component / 85];
}
}  // namespace

namespace {

int Match(uint32_t rgb);

}  // namespace

int NearestIndex(uint32_t rgb) {
    rgb &= 0xFFFFFF;
    const size_t slot = ((rgb * 0x9E3779B1u) >> 26) & 63;
    if (gNearest.key[slot] != rgb) {
        gNearest.key[slot] = rgb;
        gNearest.index[slot] = int8_t(Match(rgb));
    }
    return gNearest.index[slot];
}

namespace {

int Match(uint32_t rgb) {
    const int r = int(rgb & 255), g = int((rgb >> 8) & 255), b = int((rgb >> 16) & 255);
    int best = 0;
    long bestDist = -1;
    for (int i = 0; i < 16; ++i) {
        uint32_t c = RegisterToRgb(gPalette[i]);
        long dr = r - MatchLevel(c & 255), dg = g - MatchLevel((c >> 8) & 255), db = b - MatchLevel((c >> 16) & 255);
        long d = dr * dr + dg * dg + db * db;
        if (bestDist < 0 || d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

void MarkDirty() { gDirty = true; }

void Reset() {
    std::memset(gPlanes, 0, sizeof gPlanes);
    gPalette = kDefaultPalette;
    gNearest.Clear();
    gDirty = true;
}

}  // namespace video

namespace gr::detail {

bool TakeVideoDirty() {
    bool d = video::gDirty;
    video::gDirty = false;
    return d;
}

void VisibleIndices(uint8_t* out) {
    for (int y = 0; y < video::kHeight; ++y) {
        const int row = video::kPitch * y;
        for (int xb = 0; xb < video::kPitch; ++xb) {
            const uint8_t p0 = video::gPlanes[0][row + xb], p1 = video::gPlanes[1][row + xb];
            const uint8_t p2 = video::gPlanes[2][row + xb], p3 = video::gPlanes[3][row + xb];
            uint8_t* o = out + size_t(y) * video::kWidth + size_t(xb) * 8;
            for (int bit = 7; bit >= 0; --bit)
                *o++ = uint8_t(((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) | (((p2 >> bit) & 1) << 2) |
                               (((p3 >> bit) & 1) << 3));
        }
    }
}

namespace {

// The display memory is reached eight bytes of a row at a time (in one
// instruction that reads and writes memory where the processor has one) and,
// for the whole bytes of a wide fill, sixteen at a time. The eight bytes from
// byte s of a row are one word, byte s lowest.
static_assert(std::endian::native == std::endian::little);
using Word = uint64_t __attribute__((may_alias, aligned(1)));
inline Word& WordAt(uint8_t* p) { return *reinterpret_cast<Word*>(p); }
using Bytes16 = uint8_t __attribute__((vector_size(16)));
inline void Store16(uint8_t* p, Bytes16 v) { std::memcpy(p, &v, sizeof v); }

constexpr std::ptrdiff_t kP = video::kPlaneSize;
constexpr int kWordsAt = video::kPitch - 8;  // the last word of a row

// The four planes as one run of bytes, plane p from p * kPlaneSize: row y of
// plane 0.
inline uint8_t* RowOf(int y) { return reinterpret_cast<uint8_t*>(&video::gDisplayPlanes) + video::kPitch * size_t(y); }

// The pixels x0..x1-1 of a row that lie in the word from byte s, as its
// bits. Turned about byte by byte, the word has the pixel 8 * s + j at bit
// 63 - j.
inline uint64_t WordMask(int s, int x0, int x1) {
    const int a = std::max(x0 - 8 * s, 0), b = std::min(x1 - 8 * s, 64);
    if (a >= b) return 0;
    const uint64_t past = b == 64 ? 0 : ~0ull >> b;
    return __builtin_bswap64((~0ull >> a) & ~past);
}

// A fill of one colour, the planes' bits set or cleared: rows rows from row d
// (as RowOf gives, plus the first byte), in the bits of mask in a word, or in
// sixteen whole bytes.
template <int colour>
struct Filler {
    static void Masked(uint8_t* d, int rows, uint64_t mask) {
#pragma GCC unroll 2
        for (; rows > 0; --rows, d += video::kPitch) Row(d, mask);
    }
    // Two words of each row, the second off bytes after the first.
    static void Masked2(uint8_t* d, int rows, uint64_t mask, int off, uint64_t mask2) {
#pragma GCC unroll 2
        for (; rows > 0; --rows, d += video::kPitch) {
            Row(d, mask);
            Row(d + off, mask2);
        }
    }
    static void Whole(uint8_t* d, int rows) {
        const Bytes16 on = ~Bytes16{}, off = {};
#pragma GCC unroll 2
        for (; rows > 0; --rows, d += video::kPitch) {
            Store16(d, colour & 1 ? on : off);
            Store16(d + kP, colour & 2 ? on : off);
            Store16(d + 2 * kP, colour & 4 ? on : off);
            Store16(d + 3 * kP, colour & 8 ? on : off);
        }
    }
    static void Row(uint8_t* d, uint64_t mask) {
        Apply<0>(d, mask);
        Apply<1>(d + kP, mask);
        Apply<2>(d + 2 * kP, mask);
        Apply<3>(d + 3 * kP, mask);
    }
    template <int p>
    static void Apply(uint8_t* at, uint64_t mask) {
        if constexpr ((colour & (1 << p)) != 0)
            WordAt(at) |= mask;
        else
            WordAt(at) &= ~mask;
    }
};

#ifdef TORV_X86_WIDE
// What the processor has beyond SSE2, asked once.
struct Wide {
    bool avx, avx2;
};
const Wide kWide = [] {
    __builtin_cpu_init();
    return Wide{__builtin_cpu_supports("avx") != 0, __builtin_cpu_supports("avx2") != 0};
}();

// Where the processor has them, the whole bytes of a wide fill go in stores
// of thirty-two.
using Bytes32 = uint8_t __attribute__((vector_size(32)));
template <int colour>
__attribute__((target("avx"))) void Whole32(uint8_t* d, int rows) {
    const Bytes32 on = ~Bytes32{}, off = {};
#pragma GCC unroll 2
    for (; rows > 0; --rows, d += video::kPitch) {
        std::memcpy(d, colour & 1 ? &on : &off, 32);
        std::memcpy(d + kP, colour & 2 ? &on : &off, 32);
        std::memcpy(d + 2 * kP, colour & 4 ? &on : &off, 32);
        std::memcpy(d + 3 * kP, colour & 8 ? &on : &off, 32);
    }
}
#endif

struct FillFns {
    void (*masked)(uint8_t*, int, uint64_t);
    void (*masked2)(uint8_t*, int, uint64_t, int, uint64_t);
    void (*whole)(uint8_t*, int);
#ifdef TORV_X86_WIDE
    void (*whole32)(uint8_t*, int);
#endif
};
template <int... c>
constexpr std::array<FillFns, 16> MakeFillers(std::integer_sequence<int, c...>) {
#ifdef TORV_X86_WIDE
    return {FillFns{Filler<c>::Masked, Filler<c>::Masked2, Filler<c>::Whole, Whole32<c>}...};
#else
    return {FillFns{Filler<c>::Masked, Filler<c>::Masked2, Filler<c>::Whole}...};
#endif
}
constexpr std::array<FillFns, 16> kFillers = MakeFillers(std::make_integer_sequence<int, 16>());

}  // namespace

void FillBlock(int y0, int y1, int x0, int x1, int colour) {
    if (y0 < 0) y0 = 0;
    if (y1 > video::kSurfaceRows) y1 = video::kSurfaceRows;
    if (x0 < 0) x0 = 0;
    if (x1 > video::kWidth) x1 = video::kWidth;
    if (x0 >= x1 || y0 >= y1) return;
    const int rows = y1 - y0;
    if (x0 == 0 && x1 == video::kWidth) {  // whole rows: one block a plane
        for (int p = 0; p < 4; ++p)
            std::memset(video::gPlanes[p] + video::kPitch * size_t(y0), colour & (1 << p) ? 0xFF : 0,
                        size_t(video::kPitch) * size_t(rows));
        return;
    }
    const int b0 = x0 / 8, b1 = (x1 - 1) / 8;  // first and last byte touched
    const FillFns& fill = kFillers[size_t(colour & 15)];
    uint8_t* const d = RowOf(y0);
    // Words over the ends (they may overlap) and whole bytes between them.
    auto word = [&](int s) { fill.masked(d + s, rows, WordMask(s, x0, x1)); };
    const int n = b1 - b0 + 1;
    if (n <= 8) {
        word(std::min(b0, kWordsAt));
        return;
    }
    fill.masked2(d + b0, rows, WordMask(b0, x0, x1), b1 - 7 - b0, WordMask(b1 - 7, x0, x1));
    if (n <= 16) return;
    if (n <= 24) {
        word(b0 + 8);
        return;
    }
    // Bytes b0 + 8 .. b1 - 8, thirty-two or sixteen at a time among b0 + 1
    // .. b1 - 1.
#ifdef TORV_X86_WIDE
    if (n >= 34 && kWide.avx) {
        for (int x = b0 + 8;; x += 32) {
            const int at = std::min(x, b1 - 32);
            fill.whole32(d + at, rows);
            if (at + 32 > b1 - 8) break;
        }
        return;
    }
#endif
    for (int x = b0 + 8;; x += 16) {
        const int at = std::min(x, b1 - 16);
        fill.whole(d + at, rows);
        if (at + 16 > b1 - 8) break;
    }
}

void InvertBlock(int y0, int y1, int x0, int x1) {
    if (x0 >= x1 || y0 >= y1) return;
    // Inverting an index flips every plane's bit of the pixel: in words that
    // never take a pixel twice.
    for (int s = x0 / 8; s <= (x1 - 1) / 8; s += 8) {
        const int at = std::min(s, kWordsAt);
        const uint64_t m = WordMask(at, std::max(x0, 8 * s), x1);
        uint8_t* d = RowOf(y0) + at;
#pragma GCC unroll 2
        for (int y = y0; y < y1; ++y, d += video::kPitch)
            for (int p = 0; p < 4; ++p) WordAt(d + p * kP) ^= m;
    }
}

void PaintBand(int y0, int y1, int xb0, int xb1, const uint8_t* mask, const uint8_t (*planes)[video::kPitch]) {
    // A word at each drawn byte not yet taken; the last one of a row may
    // overlap the one before, taking its bytes with the same bits again.
    for (int xb = xb0; xb < xb1;) {
        if (!mask[xb]) {
            ++xb;
            continue;
        }
        const int s = std::min(xb, kWordsAt);
        uint64_t m, set[4];
        std::memcpy(&m, mask + s, 8);
        for (int p = 0; p < 4; ++p) std::memcpy(&set[p], planes[p] + s, 8);
        uint8_t* d = RowOf(y0) + s;
        if (m == ~0ull) {
#pragma GCC unroll 2
            for (int y = y0; y < y1; ++y, d += video::kPitch)
                for (int p = 0; p < 4; ++p) WordAt(d + p * kP) = set[p];
        } else {
#pragma GCC unroll 2
            for (int y = y0; y < y1; ++y, d += video::kPitch)
                for (int p = 0; p < 4; ++p) {
                    // Cleared, then set: two steps that each change the word
                    // in memory, which the barrier keeps from being merged
                    // into a read, two operations and a write.
                    WordAt(d + p * kP) &= ~m;
                    asm("" ::: "memory");
                    WordAt(d + p * kP) |= set[p];
                }
        }
        xb = s + 8;
    }
}

namespace {

// Byte k of kSpread[b] is bit 7 - k of b: the eight pixels of one plane byte.
struct SpreadTable {
    uint64_t v[256];
    constexpr SpreadTable() : v{} {
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k) v[b] |= uint64_t((b >> (7 - k)) & 1) << (8 * k);
    }
};
constexpr SpreadTable kSpread;

// The plane byte of eight pixels (pixel k in byte k of px): bit p of each,
// pixel k at bit 7 - k. The product gathers bit 0 of every byte into the top
// byte, the first pixel highest.
inline uint8_t Gather(uint64_t px, int p) {
    return uint8_t((((px >> p) & 0x0101010101010101ull) * 0x8040201008040201ull) >> 56);
}

}  // namespace

void ReadSpan(int y, int x, int n, uint8_t* out) {
    const int row = video::kPitch * y;
    const uint8_t *p0 = video::gPlanes[0] + row, *p1 = video::gPlanes[1] + row;
    const uint8_t *p2 = video::gPlanes[2] + row, *p3 = video::gPlanes[3] + row;
    const int end = x + n;
    while (x < end && x % 8) {
        *out++ = uint8_t(video::GetPixel(x, y));
        ++x;
    }
    for (; x + 8 <= end; x += 8, out += 8) {
        const int xb = x / 8;
        const uint64_t v =
            kSpread.v[p0[xb]] | (kSpread.v[p1[xb]] << 1) | (kSpread.v[p2[xb]] << 2) | (kSpread.v[p3[xb]] << 3);
        std::memcpy(out, &v, 8);
    }
    for (; x < end; ++x) *out++ = uint8_t(video::GetPixel(x, y));
}

namespace {

// Pixels k0..k0+n-1 of the eight in byte xb of four plane rows (k0 + n <= 8).
void PackPart(uint8_t* const rows[4], int xb, int k0, int n, const uint8_t* in) {
    uint64_t v = 0;
    for (int k = 0; k < n; ++k) v |= uint64_t(in[k]) << (8 * (k0 + k));
    const uint8_t mask = uint8_t((0xFF >> k0) & (0xFF << (8 - k0 - n)));
    for (int p = 0; p < 4; ++p) {
        uint8_t& b = rows[p][xb];
        b = uint8_t((b & ~mask) | (Gather(v, p) & mask));
    }
}

#ifdef TORV_X86_WIDE
// Thirty-two pixels at once where the processor has AVX2: each eight turned
// about in one shuffle, then bit p of every pixel moved to the top of its
// byte and gathered, which gives plane p's four bytes in their order. Whole
// plane bytes from x (x % 8 == 0); returns where it stopped.
__attribute__((target("avx2"))) int PackWide(uint8_t* const rows[4], int x, int end, const uint8_t*& in) {
    const __m256i turn = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8,  //
                                          7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    for (; x + 32 <= end; x += 32, in += 32) {
        const __m256i v = _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(in)), turn);
        const unsigned xb = unsigned(x) / 8;
        const uint32_t m0 = uint32_t(_mm256_movemask_epi8(_mm256_slli_epi16(v, 7)));
        const uint32_t m1 = uint32_t(_mm256_movemask_epi8(_mm256_slli_epi16(v, 6)));
        const uint32_t m2 = uint32_t(_mm256_movemask_epi8(_mm256_slli_epi16(v, 5)));
        const uint32_t m3 = uint32_t(_mm256_movemask_epi8(_mm256_slli_epi16(v, 4)));
        std::memcpy(rows[0] + xb, &m0, 4);
        std::memcpy(rows[1] + xb, &m1, 4);
        std::memcpy(rows[2] + xb, &m2, 4);
        std::memcpy(rows[3] + xb, &m3, 4);
    }
    return x;
}
#endif

}  // namespace

void PackPlanes(uint8_t* const rows[4], int x, int n, const uint8_t* in) {
    const int end = x + n;
    if (x % 8) {
        const int k0 = x % 8, part = std::min(end - x, 8 - k0);
        PackPart(rows, x / 8, k0, part, in);
        x += part;
        in += part;
    }
#ifdef TORV_X86_WIDE
    if (kWide.avx2 && x + 32 <= end) x = PackWide(rows, x, end, in);
#endif
    uint8_t* p0 = rows[0];
    uint8_t* p1 = rows[1];
    uint8_t* p2 = rows[2];
    uint8_t* p3 = rows[3];
#ifdef __SSE2__
    // Sixteen pixels at once: each eight turned about (the first pixel
    // last), then bit p of every pixel moved to the top of its byte and
    // gathered, which gives plane p's two bytes in their order. Sixteen
    // pixels as the sixteen before them (a plain background) give the same
    // bytes again.
    __m128i before = _mm_set1_epi8(-1);  // no colour index is 255
    uint16_t m0 = 0, m1 = 0, m2 = 0, m3 = 0;
    for (; x + 16 <= end; x += 16, in += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(v, before)) != 0xFFFF) {
            before = v;
            v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0x1B), 0x1B);
            v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
            m0 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 7)));
            m1 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 6)));
            m2 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 5)));
            m3 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 4)));
        }
        const unsigned xb = unsigned(x) / 8;
        std::memcpy(p0 + xb, &m0, 2);
        std::memcpy(p1 + xb, &m1, 2);
        std::memcpy(p2 + xb, &m2, 2);
        std::memcpy(p3 + xb, &m3, 2);
    }
#endif
    for (; x + 8 <= end; x += 8, in += 8) {
        uint64_t v;
        std::memcpy(&v, in, 8);
        const unsigned xb = unsigned(x) / 8;
        p0[xb] = Gather(v, 0);
        p1[xb] = Gather(v, 1);
        p2[xb] = Gather(v, 2);
        p3[xb] = Gather(v, 3);
    }
    if (x < end) PackPart(rows, x / 8, 0, end - x, in);
}

void WriteSpan(int y, int x, int n, const uint8_t* in) {
    const int row = video::kPitch * y;
    uint8_t* const rows[4] = {video::gPlanes[0] + row, video::gPlanes[1] + row, video::gPlanes[2] + row,
                              video::gPlanes[3] + row};
    PackPlanes(rows, x, n, in);
}

void PaintMask(int y, int xb0, int xb1, const uint8_t* masks, int colour) {
    const int n = xb1 - xb0;
    if (n <= 0) return;
    const int row = video::kPitch * y + xb0;
    uint8_t *const b0 = video::gPlanes[0] + row, *const b1 = video::gPlanes[1] + row;
    uint8_t *const b2 = video::gPlanes[2] + row, *const b3 = video::gPlanes[3] + row;
    // Plane p's fill: all ones where the colour has bit p.
    const uint64_t f0 = colour & 1 ? ~0ull : 0, f1 = colour & 2 ? ~0ull : 0;
    const uint64_t f2 = colour & 4 ? ~0ull : 0, f3 = colour & 8 ? ~0ull : 0;
    // Painting bits again changes nothing, so the last word of a row may
    // overlap the one before it: eight bytes at a time (those of no pixel
    // passed over), then the rest in the largest steps that fit.
    auto words = [&](auto zero) {
        using W = decltype(zero);
        constexpr int k = sizeof(W);
        auto at = [&](int i) {
            W m;
            std::memcpy(&m, masks + i, k);
            if (!m) return;
            auto paint = [&](uint8_t* b, uint64_t fill) {
                W v;
                std::memcpy(&v, b, k);
                v = W((v & ~m) | (m & W(fill)));
                std::memcpy(b, &v, k);
            };
            paint(b0 + i, f0);
            paint(b1 + i, f1);
            paint(b2 + i, f2);
            paint(b3 + i, f3);
        };
        for (int i = 0; i + k <= n; i += k) at(i);
        if (n % k) at(n - k);
    };
#ifdef __SSE2__
    if (n >= 16) {  // sixteen bytes at a time
        const __m128i none = _mm_setzero_si128();
        const __m128i g0 = _mm_set1_epi64x(int64_t(f0)), g1 = _mm_set1_epi64x(int64_t(f1));
        const __m128i g2 = _mm_set1_epi64x(int64_t(f2)), g3 = _mm_set1_epi64x(int64_t(f3));
        auto at = [&](int i) {
            const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + i));
            if (_mm_movemask_epi8(_mm_cmpeq_epi8(m, none)) == 0xFFFF) return;
            auto paint = [&](uint8_t* b, __m128i fill) {
                __m128i* q = reinterpret_cast<__m128i*>(b);
                _mm_storeu_si128(q, _mm_or_si128(_mm_andnot_si128(m, _mm_loadu_si128(q)), _mm_and_si128(m, fill)));
            };
            paint(b0 + i, g0);
            paint(b1 + i, g1);
            paint(b2 + i, g2);
            paint(b3 + i, g3);
        };
        for (int i = 0; i + 16 <= n; i += 16) at(i);
        if (n % 16) at(n - 16);
        return;
    }
#endif
    if (n >= 8)
        words(uint64_t{});
    else if (n >= 4)
        words(uint32_t{});
    else if (n >= 2)
        words(uint16_t{});
    else
        words(uint8_t{});
}

}  // namespace gr::detail
