#include "platform/video.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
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
    const int r = rgb & 255, g = (rgb >> 8) & 255, b = (rgb >> 16) & 255;
    int best = 0;
    long bestDist = -1;
    for (int i = 0; i < 16; ++i) {
        uint32_t c = RegisterToRgb(gPalette[i]);
        long dr = r - MatchLevel(c & 255), dg = g - MatchLevel((c >> 8) & 255),
             db = b - MatchLevel((c >> 16) & 255);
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
            uint8_t* o = out + y * video::kWidth + xb * 8;
            for (int bit = 7; bit >= 0; --bit)
                *o++ = uint8_t(((p0 >> bit) & 1) | (((p1 >> bit) & 1) << 1) | (((p2 >> bit) & 1) << 2) |
                               (((p3 >> bit) & 1) << 3));
        }
    }
}

namespace {

// Sixteen bytes of a row, loaded and stored as one (the compiler's vector
// type: 16-byte stores where the processor has them).
using Bytes16 = uint8_t __attribute__((vector_size(16)));
constexpr int kWindow = 16;

inline Bytes16 Load16(const uint8_t* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void Store16(uint8_t* p, Bytes16 v) { std::memcpy(p, &v, sizeof v); }

// The four planes as one run of bytes, plane p from p * kPlaneSize.
inline uint8_t* AllPlanes() { return reinterpret_cast<uint8_t*>(&video::gDisplayPlanes); }

// Bytes x..x+15 of rows y0..y1-1 (x + 16 <= kPitch): the bits set in mask
// take plane p's bits from set[p] (which has none outside mask), the others
// stay; whole says that every bit of mask is set, so nothing is read.
struct Window {
    int x;
    bool whole;
    Bytes16 mask, set[4];
};

void PaintWindow(int y0, int y1, const Window& w) {
    constexpr int kP = video::kPlaneSize;
    uint8_t* d = AllPlanes() + video::kPitch * y0 + w.x;
    uint8_t* const end = d + video::kPitch * (y1 - y0);
    const Bytes16 s0 = w.set[0], s1 = w.set[1], s2 = w.set[2], s3 = w.set[3];
    if (w.whole) {
        for (; d != end; d += video::kPitch) {
            Store16(d, s0);
            Store16(d + kP, s1);
            Store16(d + 2 * kP, s2);
            Store16(d + 3 * kP, s3);
        }
        return;
    }
    const Bytes16 keep = ~w.mask;
    for (; d != end; d += video::kPitch) {
        Store16(d, (Load16(d) & keep) | s0);
        Store16(d + kP, (Load16(d + kP) & keep) | s1);
        Store16(d + 2 * kP, (Load16(d + 2 * kP) & keep) | s2);
        Store16(d + 3 * kP, (Load16(d + 3 * kP) & keep) | s3);
    }
}

// Bytes x..x+15 of rows y0..y1-1 (x + 16 <= kPitch): the bits set in mask
// take the colour, each plane's bits set or cleared; whole says that mask
// holds every bit, so nothing is read.
template <int colour>
void FillWindow(int y0, int y1, int x, Bytes16 mask, bool whole) {
    constexpr int kP = video::kPlaneSize;
    uint8_t* d = AllPlanes() + video::kPitch * y0 + x;
    uint8_t* const end = d + video::kPitch * (y1 - y0);
    auto plane = [&]<int p>(uint8_t* at, Bytes16 keep) {
        if constexpr (colour & (1 << p))
            Store16(at, Load16(at) | mask);
        else
            Store16(at, Load16(at) & keep);
    };
    if (whole) {
        const Bytes16 on = ~Bytes16{}, off = {};
        for (; d != end; d += video::kPitch) {
            Store16(d, colour & 1 ? on : off);
            Store16(d + kP, colour & 2 ? on : off);
            Store16(d + 2 * kP, colour & 4 ? on : off);
            Store16(d + 3 * kP, colour & 8 ? on : off);
        }
        return;
    }
    const Bytes16 keep = ~mask;
    for (; d != end; d += video::kPitch) {
        plane.template operator()<0>(d, keep);
        plane.template operator()<1>(d + kP, keep);
        plane.template operator()<2>(d + 2 * kP, keep);
        plane.template operator()<3>(d + 3 * kP, keep);
    }
}

using FillWindowFn = void (*)(int, int, int, Bytes16, bool);
template <int... c>
constexpr std::array<FillWindowFn, 16> FillWindows(std::integer_sequence<int, c...>) {
    return {FillWindow<c>...};
}
constexpr std::array<FillWindowFn, 16> kFillWindow = FillWindows(std::make_integer_sequence<int, 16>());

// Bytes 16..31 set, the others clear: loaded from 16 - n, the lanes from n on
// are set; from 31 - n, the lanes up to n.
constexpr uint8_t kSteps[3 * kWindow] = {0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,
                                         0,    0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    0,    0,    0,
                                         0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

// The bytes b0..b1 of a row, as windows of 16 bytes that lie in the row:
// paint(x, mask, whole) for each, where mask holds the block's bits among
// bytes x..x+15 (head in byte b0, tail in b1, the others whole) and whole
// says that it holds every bit of them. The last window may overlap the one
// before it, unless disjoint: then its mask leaves out the bytes painted.
template <bool disjoint = false, class Paint>
void ForWindows(int b0, int b1, uint8_t head, uint8_t tail, Paint&& paint) {
    int painted = 0;  // the bytes before it have been painted
    auto window = [&](int x) {
        const int lo = std::max(disjoint ? painted - x : 0, std::max(b0 - x, 0)), hi = std::min(b1 - x, kWindow - 1);
        Bytes16 mask = Load16(kSteps + kWindow - lo) & Load16(kSteps + 2 * kWindow - 1 - hi);
        if (b1 - x < kWindow && b1 != b0) mask[b1 - x] = tail;
        if (b0 >= x) mask[b0 - x] = head;
        const bool whole = lo == 0 && hi == kWindow - 1 && (b0 < x || head == 0xFF) && (b1 >= x + kWindow || tail == 0xFF);
        paint(x, mask, whole);
    };
    if (b1 - b0 < kWindow) {
        window(std::min(b0, video::kPitch - kWindow));
        return;
    }
    window(b0);
    const Bytes16 all = Load16(kSteps + kWindow);
    int x = b0 + kWindow;
    for (; x + kWindow - 1 < b1; x += kWindow) paint(x, all, true);
    painted = x;
    window(b1 - (kWindow - 1));
}

}  // namespace

void FillBlock(int y0, int y1, int x0, int x1, int colour) {
    if (y0 < 0) y0 = 0;
    if (y1 > video::kSurfaceRows) y1 = video::kSurfaceRows;
    if (x0 < 0) x0 = 0;
    if (x1 > video::kWidth) x1 = video::kWidth;
    if (x0 >= x1 || y0 >= y1) return;
    const int b0 = x0 / 8, b1 = (x1 - 1) / 8;  // first and last byte touched
    uint8_t head = uint8_t(0xFF >> (x0 % 8));
    const uint8_t tail = uint8_t(0xFF << (7 - (x1 - 1) % 8));
    if (b0 == b1) head &= tail;
    if (x0 == 0 && x1 == video::kWidth) {  // whole rows: one block a plane
        for (int p = 0; p < 4; ++p)
            std::memset(video::gPlanes[p] + video::kPitch * y0, colour & (1 << p) ? 0xFF : 0,
                        size_t(video::kPitch) * size_t(y1 - y0));
        return;
    }
    const FillWindowFn fill = kFillWindow[size_t(colour & 15)];
    ForWindows(b0, b1, head, tail, [&](int x, Bytes16 mask, bool whole) { fill(y0, y1, x, mask, whole); });
}

void InvertBlock(int y0, int y1, int x0, int x1) {
    if (x0 >= x1 || y0 >= y1) return;
    const int b0 = x0 / 8, b1 = (x1 - 1) / 8;
    uint8_t head = uint8_t(0xFF >> (x0 % 8));
    const uint8_t tail = uint8_t(0xFF << (7 - (x1 - 1) % 8));
    if (b0 == b1) head &= tail;
    // Inverting an index flips every plane's bit of the pixel.
    ForWindows<true>(b0, b1, head, tail, [&](int x, Bytes16 mask, bool) {
        for (int p = 0; p < 4; ++p) {
            uint8_t* d = video::gPlanes[p] + video::kPitch * y0 + x;
            for (int y = y0; y < y1; ++y, d += video::kPitch) Store16(d, Load16(d) ^ mask);
        }
    });
}

void PaintBand(int y0, int y1, int xb0, int xb1, const uint8_t* mask, const uint8_t (*planes)[video::kPitch]) {
    if (y0 >= y1) return;
    for (int xb = xb0; xb < xb1;) {
        if (!mask[xb]) {
            ++xb;
            continue;
        }
        Window w{std::min(xb, video::kPitch - kWindow), false, Load16(mask + std::min(xb, video::kPitch - kWindow)), {}};
        uint64_t a, b;
        std::memcpy(&a, mask + w.x, 8);
        std::memcpy(&b, mask + w.x + 8, 8);
        w.whole = (a & b) == ~0ull;
        for (int p = 0; p < 4; ++p) w.set[p] = Load16(planes[p] + w.x);
        PaintWindow(y0, y1, w);
        xb = w.x + kWindow;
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
        const uint64_t v = kSpread.v[p0[xb]] | (kSpread.v[p1[xb]] << 1) | (kSpread.v[p2[xb]] << 2) |
                           (kSpread.v[p3[xb]] << 3);
        std::memcpy(out, &v, 8);
    }
    for (; x < end; ++x) *out++ = uint8_t(video::GetPixel(x, y));
}

namespace {

// Pixels k0..k0+n-1 of the eight in plane byte xb of a row (k0 + n <= 8).
void WritePart(int row, int xb, int k0, int n, const uint8_t* in) {
    uint64_t v = 0;
    for (int k = 0; k < n; ++k) v |= uint64_t(in[k]) << (8 * (k0 + k));
    const uint8_t mask = uint8_t((0xFF >> k0) & (0xFF << (8 - k0 - n)));
    for (int p = 0; p < 4; ++p) {
        uint8_t& b = video::gPlanes[p][row + xb];
        b = uint8_t((b & ~mask) | (Gather(v, p) & mask));
    }
}

}  // namespace

void WriteSpan(int y, int x, int n, const uint8_t* in) {
    const int row = video::kPitch * y;
    const int end = x + n;
    if (x % 8) {
        const int k0 = x % 8, part = std::min(end - x, 8 - k0);
        WritePart(row, x / 8, k0, part, in);
        x += part;
        in += part;
    }
    uint8_t* p0 = video::gPlanes[0] + row;
    uint8_t* p1 = video::gPlanes[1] + row;
    uint8_t* p2 = video::gPlanes[2] + row;
    uint8_t* p3 = video::gPlanes[3] + row;
#ifdef __SSE2__
    // Sixteen pixels at once: each eight turned about (the first pixel
    // last), then bit p of every pixel moved to the top of its byte and
    // gathered, which gives plane p's two bytes in their order.
    for (; x + 16 <= end; x += 16, in += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0x1B), 0x1B);
        v = _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
        const unsigned xb = unsigned(x) / 8;
        const uint16_t m0 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 7)));
        const uint16_t m1 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 6)));
        const uint16_t m2 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 5)));
        const uint16_t m3 = uint16_t(_mm_movemask_epi8(_mm_slli_epi16(v, 4)));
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
    if (x < end) WritePart(row, x / 8, 0, end - x, in);
}

void PaintMask(int y, int xb0, int xb1, const uint8_t* masks, int colour) {
    const int row = video::kPitch * y;
    for (int p = 0; p < 4; ++p) {
        uint8_t* b = video::gPlanes[p] + row;
        if (colour & (1 << p)) {
            for (int xb = xb0; xb < xb1; ++xb) b[xb] |= masks[xb];
        } else {
            for (int xb = xb0; xb < xb1; ++xb) b[xb] &= uint8_t(~masks[xb]);
        }
    }
}

}  // namespace gr::detail
