#include "toolkit/efflib.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "toolkit/emul.h"

namespace {

std::unique_ptr<EffLibState> gEffLib;

constexpr int kPitch = video::kPitch;  // bytes per row

int PageBase(int Page) { return Page != 0 ? video::kPageSize : 0; }

// Display memory addresses are 16-bit offsets inside a plane.
inline uint8_t& Mem(int plane, int addr) { return video::Plane(plane)[addr & 0xFFFF]; }

int16_t Get16(std::span<const uint8_t> b, std::size_t at) {
    uint8_t lo = at < b.size() ? b[at] : 0;
    uint8_t hi = at + 1 < b.size() ? b[at + 1] : 0;
    return static_cast<int16_t>(lo | (hi << 8));
}

void Put16(uint8_t* out, int at, int16_t v) {
    out[at] = static_cast<uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

}  // namespace

EffLibState& EffLib() {
    if (!gEffLib) gEffLib = std::make_unique<EffLibState>();
    return *gEffLib;
}

void ResetEffLib() { gEffLib = std::make_unique<EffLibState>(); }

// ---- Header --------------------------------------------------------------------

pcxheader pcxheader::Read(std::span<const uint8_t> b) {
    auto byte = [&](std::size_t at) -> uint8_t { return at < b.size() ? b[at] : 0; };
    pcxheader h;
    h.manuf = byte(0);
    h.ver = byte(1);
    h.encod = byte(2);
    h.bitpx = byte(3);
    h.x1 = Get16(b, 4);
    h.y1 = Get16(b, 6);
    h.x2 = Get16(b, 8);
    h.y2 = Get16(b, 10);
    h.hres = Get16(b, 12);
    h.vres = Get16(b, 14);
    for (int i = 0; i < 48; ++i) h.palette[i] = byte(16 + i);
    h.vmode = byte(64);
    h.nplanes = byte(65);
    h.bplin = Get16(b, 66);
    h.palinfo = Get16(b, 68);
    h.shres = Get16(b, 70);
    h.svres = Get16(b, 72);
    for (int i = 0; i < 54; ++i) h.xtra[i] = byte(74 + i);
    return h;
}

void pcxheader::Write(uint8_t* out) const {
    out[0] = manuf;
    out[1] = ver;
    out[2] = encod;
    out[3] = bitpx;
    Put16(out, 4, x1);
    Put16(out, 6, y1);
    Put16(out, 8, x2);
    Put16(out, 10, y2);
    Put16(out, 12, hres);
    Put16(out, 14, vres);
    for (int i = 0; i < 48; ++i) out[16 + i] = palette[i];
    out[64] = vmode;
    out[65] = nplanes;
    Put16(out, 66, bplin);
    Put16(out, 68, palinfo);
    Put16(out, 70, shres);
    Put16(out, 72, svres);
    for (int i = 0; i < 54; ++i) out[74 + i] = xtra[i];
}

// ---- Reading -------------------------------------------------------------------

namespace {

// A picture decoded lately: its file, where its first line went, and the
// plane lines it wrote there, `used` bytes each: its whole rows, and the
// lines of a last row the data ended inside.
struct DecodedPicture {
    std::shared_ptr<const std::string> file;
    int start = -1;
    PlaneRows rows;
    std::vector<uint8_t> partial;
    int partialLines = 0;
};
constexpr std::size_t kMaxKeptPicture = std::size_t{128} * 1024;

// The rows of the last few areas whose code length was counted, with each
// row's length and the length of its last run: a window opened again over
// the same background counts only the rows that changed. An area is known by
// the address of its first row and its bytes a plane line.
struct CountedArea {
    int start = -1, bpl = 0;
    uint64_t lastUse = 0;
    std::array<std::vector<uint8_t>, 4> planes;  // as PlaneRows keeps them, for the most lines counted
    std::vector<int32_t> length;                 // a row's code length; -1 = not known
    std::vector<uint8_t> lastRun;
};
constexpr int kCountedAreas = 6;

}  // namespace

struct PictureMemory {
    std::array<DecodedPicture, 4> decoded;
    std::size_t nextDecoded = 0;
    std::array<CountedArea, kCountedAreas> counted;
    uint64_t countedUses = 0;
};

namespace {

PictureMemory& Memory() {
    EffLibState& e = EffLib();
    if (!e.Memory) e.Memory = std::make_shared<PictureMemory>();
    return *e.Memory;
}

}  // namespace

namespace {

// Shows a PCX image; source, when given, holds the same bytes as a kept
// picture file, known by its address.
int Display(std::span<const uint8_t> Buf, const std::shared_ptr<const std::string>& source, int X, int Y, int Page,
            int SetPal);

// Captures lines of bpl bytes, kPitch apart, from plane address s, and shows
// such rows with their first line's first byte at plane address d.
PlaneRows CapturePlaneRowsAt(int s, int bpl, int lines);
void ShowPlaneRowsAt(const PlaneRows& rows, int d);

}  // namespace

int pcxFileDisplay(const std::string& FileName, int X, int Y, int Page, int SetPal) {
    std::shared_ptr<const std::string> bytes;
    if (pictures::Read(FileName, kMaxPcxBytes, bytes) != dos::ReadResult::Read) return -1;
    return Display(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), bytes, X,
                   Y, Page, SetPal);
}

int pcxBufferDisplay(std::span<const uint8_t> Buf, int X, int Y, int Page, int SetPal) {
    return Display(Buf, nullptr, X, Y, Page, SetPal);
}

namespace {

int Display(std::span<const uint8_t> Buf, const std::shared_ptr<const std::string>& source, int X, int Y, int Page,
            int SetPal) {
    pcxheader h = pcxheader::Read(Buf);
    if (h.manuf != 10) return -11;
    if (h.bitpx > 1 || h.nplanes != 4) return -12;

    int d = PageBase(Page) + kPitch * Y + X / 8;
    const int bpl = h.bplin;
    const int lines = h.y2 - h.y1 + 1;
    const int used = std::min<int>((h.x2 - h.x1) / 8 + 1, bpl);

    if (SetPal != 0) {
        const array16b regs = pcxEncodeColors(h.palette);
        PalSet p{};
        for (int i = 0; i < 16; ++i) p[i] = regs[i];
        p[16] = 0;
        SetPals(p);
    }
    if (bpl <= 0 || lines <= 0) return 0;

    // The same picture shown at the same place again writes the same lines:
    // they are kept from the last few pictures decoded.
    const int start = d;
    PictureMemory& memory = Memory();
    for (DecodedPicture& k : memory.decoded)
        if (k.start == start && k.file && used > 0 &&
            (k.file == source || (k.file->size() == Buf.size() && SameBytes(k.file->data(), Buf.data(), Buf.size())))) {
            ShowPlaneRowsAt(k.rows, start);
            const uint8_t* ln = k.partial.data();
            for (int plane = 0; plane < k.partialLines; ++plane, ln += used)
                for (int i = 0, at = start + kPitch * k.rows.lines; i < used; ++i) Mem(plane, at + i) = ln[i];
            video::MarkDirty();
            return 0;
        }
    DecodedPicture& kept = memory.decoded[memory.nextDecoded];
    const bool keep = used > 0 && Buf.size() <= kMaxKeptPicture;
    if (keep) {
        memory.nextDecoded = (memory.nextDecoded + 1) % memory.decoded.size();
        kept.start = -1;  // until complete
    }

    // Decoded bytes gather in one plane line; a full line goes to the display
    // (its first `used` bytes), a line the data ends inside is dropped. Runs
    // may carry over from one line into the next.
    static std::vector<uint8_t> line;
    line.resize(static_cast<std::size_t>(bpl));
    uint8_t* const ln = line.data();
    int fill = 0;
    std::size_t pos = pcxheader::kSize;
    int plane = 0;
    int done = 0;
    const std::size_t size = Buf.size();
    const uint8_t* in = Buf.data();
    while (done < lines && pos < size) {
        uint8_t b = in[pos++];
        if (b <= 192 && fill + 1 < bpl) {
            ln[fill++] = b;  // a single byte inside the line
            continue;
        }
        int run = 1;
        if (b > 192) {
            if (pos >= size) break;
            run = b - 192;
            b = in[pos++];
        }
        while (run > 0 && done < lines) {
            const int n = std::min(run, bpl - fill);
            for (int i = 0; i < n; ++i) ln[fill + i] = b;
            fill += n;
            run -= n;
            if (fill < bpl) break;
            fill = 0;
            uint8_t* mem = video::Plane(plane);
            if ((d & 0xFFFF) + used <= video::kPlaneSize)
                std::copy_n(ln, used, mem + (d & 0xFFFF));
            else
                for (int i = 0; i < used; ++i) Mem(plane, d + i) = ln[i];
            if (++plane == 4) {
                plane = 0;
                d += kPitch;
                ++done;
            }
        }
    }
    if (keep) {
        // The lines just shown, as display memory holds them now: shown again
        // in the same order they leave it as this decoding did.
        kept.rows = CapturePlaneRowsAt(start, used, done);
        kept.partial.clear();
        for (int p = 0; p < plane; ++p)
            for (int i = 0; i < used; ++i) kept.partial.push_back(Mem(p, d + i));
        kept.partialLines = plane;
        kept.file = source ? source : std::make_shared<const std::string>(Buf.begin(), Buf.end());
        kept.start = start;
    }
    video::MarkDirty();
    return 0;
}

}  // namespace

// ---- Capture -------------------------------------------------------------------

std::vector<uint8_t> pcxDDisplayBuffer(int X1, int Y1, int X2, int Y2, int Page) {
    X2 += 8;
    // The capture's scratch space, kept from call to call. Its header fields
    // that a capture does not set stay zero: nothing else writes them.
    static std::vector<uint8_t> scratch;
    try {
        if (scratch.empty()) scratch.assign(65535, 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    int32_t n = pcxDisplayBuffer(scratch.data(), static_cast<int32_t>(scratch.size()), X1, Y1, X2, Y2, Page);
    if (n <= 0) return {};
    try {
        return std::vector<uint8_t>(scratch.begin(), scratch.begin() + n);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

int32_t pcxDisplayBuffer(uint8_t* Buf, int32_t BufSize, int X1, int Y1, int X2, int Y2, int Page) {
    if (BufSize < pcxheader::kSize) return -13;
    // The fields a capture sets; shres, svres and xtra are left as they are.
    uint8_t head[pcxheader::kSize];
    std::copy(Buf, Buf + pcxheader::kSize, head);
    pcxheader h = pcxheader::Read(std::span<const uint8_t>(head, pcxheader::kSize));
    h.manuf = 10;
    h.ver = 5;
    h.encod = 1;
    h.bitpx = 1;
    h.x1 = 0;
    h.y1 = 0;
    h.x2 = static_cast<int16_t>(X2 - X1);
    h.y2 = static_cast<int16_t>(Y2 - Y1);
    h.hres = 640;
    h.vres = 350;
    const PalSet p = GetPals();
    array16b regs{};
    for (int i = 0; i < 16; ++i) regs[i] = p[i];
    h.palette = pcxDecodeColors(regs);
    h.vmode = 16;
    h.nplanes = 4;
    h.bplin = static_cast<int16_t>((h.x2 - h.x1) / 8 + 1);
    h.palinfo = 1;
    h.Write(Buf);
    return DisplayBuffer(Buf + pcxheader::kSize, BufSize - pcxheader::kSize, X1, Y1, X2, Y2, Page);
}

namespace {

// The runs of one plane line of n bytes: at most 63 equal bytes, never past
// the line's end; each goes to run(value, length). Eight bytes compared at a
// time; false as soon as run does.
template <typename Run>
bool Runs(const uint8_t* mem, int n, Run&& run) {
    int i = 0;
    while (i < n) {
        const uint8_t v = mem[i];
        const int limit = std::min(63, n - i);
        const uint64_t pattern = v * 0x0101010101010101ull;
        int len = 1;
        while (len + 8 <= limit) {
            uint64_t w;
            std::memcpy(&w, mem + i + len, 8);
            if (w != pattern) break;
            len += 8;
        }
        while (len < limit && mem[i + len] == v) ++len;
        if (!run(v, len)) return false;
        i += len;
    }
    return true;
}

// The bytes a run takes in the code: a single byte below 192 stands for
// itself, anything else is a count byte and the value.
inline int RunCost(uint8_t v, int len) { return len == 1 && v < 192 ? 1 : 2; }

// Run-length codes one plane line of n bytes; returns the new running
// length, or -13 when a run would start past Size + 2.
int32_t CodeLine(const uint8_t* mem, int n, uint8_t* Buf, int32_t Size, int32_t count) {
    const bool fits = Runs(mem, n, [&](uint8_t v, int len) {
        if (count > Size + 2) return false;
        uint8_t* out = Buf + (count - pcxheader::kSize);
        if (RunCost(v, len) == 1) {
            out[0] = v;
        } else {
            out[0] = static_cast<uint8_t>(192 + len);
            out[1] = v;
        }
        count += RunCost(v, len);
        return true;
    });
    return fits ? count : -13;
}

CountedArea& CountedAreaFor(int start, int bpl) {
    PictureMemory& m = Memory();
    CountedArea* oldest = &m.counted[0];
    for (CountedArea& a : m.counted) {
        if (a.start == start && a.bpl == bpl) {
            a.lastUse = ++m.countedUses;
            return a;
        }
        if (a.lastUse < oldest->lastUse) oldest = &a;
    }
    *oldest = CountedArea{};
    oldest->start = start;
    oldest->bpl = bpl;
    oldest->lastUse = ++m.countedUses;
    return *oldest;
}

}  // namespace

int32_t DisplayBuffer(uint8_t* Buf, int32_t Size, int X1, int Y1, int X2, int Y2, int Page) {
    int32_t count = pcxheader::kSize;
    const PlaneRows rows = CapturePlaneRows(X1, Y1, X2, Y2, Page);
    for (int y = 0; y < rows.lines; ++y)
        for (int plane = 0; plane < 4; ++plane) {
            count = CodeLine(rows.Line(y, plane), rows.bpl, Buf, Size, count);
            if (count < 0) return count;
        }
    return count;
}

std::size_t PlaneRows::Span() const {
    if (bpl <= 0 || lines <= 0) return 0;
    return static_cast<std::size_t>(kPitch) * static_cast<std::size_t>(lines - 1) + static_cast<std::size_t>(bpl);
}

const uint8_t* PlaneRows::Line(int y, int p) const {
    return Plane(p) + static_cast<std::size_t>(kPitch) * static_cast<std::size_t>(y);
}

bool PcxCaptureFits(const PlaneRows& rows, int X1, int Y1, int Page) {
    if (rows.bpl <= 0 || rows.lines <= 0) return true;
    // The capture's code is refused when its last run would start past the
    // 65535 bytes of pcxDDisplayBuffer's scratch space less its header, plus 2.
    constexpr int32_t kLastStart = 65535 - pcxheader::kSize + 2;
    const std::size_t rowBytes = static_cast<std::size_t>(rows.bpl) * 4;
    // Each byte costs at most two: a small enough area always fits.
    if (pcxheader::kSize + 2 * static_cast<int64_t>(rowBytes) * rows.lines - 1 <= kLastStart) return true;
    CountedArea& area = CountedAreaFor(PageBase(Page) + kPitch * Y1 + X1 / 8, rows.bpl);
    const std::size_t lines = static_cast<std::size_t>(rows.lines), span = rows.Span();
    if (area.length.size() < lines) {
        area.length.resize(lines, -1);
        area.lastRun.resize(lines, 0);
    }
    for (std::vector<uint8_t>& known : area.planes)
        if (known.size() < span) known.resize(span);  // the rows added are not known yet
    // Most often the whole area is as it was when last counted.
    bool same = true;
    for (std::size_t y = 0; y < lines && same; ++y) same = area.length[y] >= 0;
    for (int plane = 0; plane < 4 && same; ++plane)
        same = SameBytes(area.planes[static_cast<std::size_t>(plane)].data(), rows.Plane(plane), span);
    if (!same) {
        const std::size_t bpl = static_cast<std::size_t>(rows.bpl);
        for (std::size_t y = 0; y < lines; ++y) {
            const std::size_t at = static_cast<std::size_t>(kPitch) * y;
            bool known = area.length[y] >= 0;
            for (int plane = 0; plane < 4 && known; ++plane)
                known = SameBytes(area.planes[static_cast<std::size_t>(plane)].data() + at,
                                  rows.Line(static_cast<int>(y), plane), bpl);
            if (known) continue;
            int32_t length = 0;
            int last = 0;
            for (int plane = 0; plane < 4; ++plane)
                Runs(rows.Line(static_cast<int>(y), plane), rows.bpl, [&](uint8_t v, int len) {
                    last = RunCost(v, len);
                    length += last;
                    return true;
                });
            area.length[y] = length;
            area.lastRun[y] = static_cast<uint8_t>(last);
        }
        for (int plane = 0; plane < 4; ++plane)
            std::memcpy(area.planes[static_cast<std::size_t>(plane)].data(), rows.Plane(plane), span);
    }
    int64_t count = pcxheader::kSize;
    for (std::size_t y = 0; y < lines; ++y) count += area.length[y];
    return count - area.lastRun[lines - 1] <= kLastStart;
}

PlaneRows CapturePlaneRows(int X1, int Y1, int X2, int Y2, int Page) {
    return CapturePlaneRowsAt(PageBase(Page) + kPitch * Y1 + X1 / 8, (X2 - X1) / 8 + 1, Y2 - Y1 + 1);
}

void ShowPlaneRows(const PlaneRows& rows, int X, int Y, int Page) {
    ShowPlaneRowsAt(rows, PageBase(Page) + kPitch * Y + X / 8);
}

namespace {

PlaneRows CapturePlaneRowsAt(int s, int bpl, int lines) {
    PlaneRows r;
    r.bpl = bpl;
    r.lines = lines;
    if (r.bpl <= 0 || r.lines <= 0) return {};
    const std::size_t span = r.Span();
    r.bytes.resize(span * 4);
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t* out = r.bytes.data() + span * static_cast<std::size_t>(plane);
        if (static_cast<std::size_t>(s & 0xFFFF) + span <= static_cast<std::size_t>(video::kPlaneSize)) {
            std::memcpy(out, video::Plane(plane) + (s & 0xFFFF), span);
        } else {
            for (std::size_t i = 0; i < span; ++i) out[i] = Mem(plane, s + static_cast<int>(i));
        }
    }
    return r;
}

void ShowPlaneRowsAt(const PlaneRows& rows, int d) {
    const std::size_t span = rows.Span(), bpl = static_cast<std::size_t>(rows.bpl);
    if (span == 0) {  // no whole row (a picture whose data ends in its first)
        video::MarkDirty();
        return;
    }
    const bool inside = static_cast<std::size_t>(d & 0xFFFF) + span <= static_cast<std::size_t>(video::kPlaneSize);
    for (int plane = 0; plane < 4; ++plane) {
        const uint8_t* in = rows.Plane(plane);
        // Lines as wide as a row or wider cover the whole stretch.
        if (inside && bpl >= static_cast<std::size_t>(kPitch)) {
            std::memcpy(video::Plane(plane) + (d & 0xFFFF), in, span);
            continue;
        }
        for (int y = 0; y < rows.lines; ++y, in += kPitch) {
            const int at = d + kPitch * y;
            if (inside)
                std::memcpy(video::Plane(plane) + (at & 0xFFFF), in, bpl);
            else
                for (std::size_t i = 0; i < bpl; ++i) Mem(plane, at + static_cast<int>(i)) = in[i];
        }
    }
    video::MarkDirty();
}

}  // namespace

// ---- Block copies and pushes ------------------------------------------------------

void GCopy(int SX, int SY, int W, int H, int DX, int DY) {
    const int w = W / 8;
    if (w <= 0 || H <= 0) return;
    const int src = kPitch * SY + SX / 8;
    const int dst = kPitch * DY + DX / 8;
    const bool topDown = DY <= SY;
    // Bytes left to right when the block moves left (or stays), right to left
    // when it moves right; rows downwards when it moves up, upwards when down.
    bool leftToRight;
    if (DY <= SY)
        leftToRight = DX <= SX;
    else
        leftToRight = DX < SX;
    for (int r = 0; r < H; ++r) {
        int row = topDown ? r : H - 1 - r;
        const int from0 = (src + kPitch * row) & 0xFFFF, to0 = (dst + kPitch * row) & 0xFFFF;
        const bool apart = std::abs(to0 - from0) >= w || (to0 < from0) == leftToRight;
        if (apart && from0 + w <= video::kPlaneSize && to0 + w <= video::kPlaneSize) {
            // Neither end wraps, and the bytes go in the order a move takes:
            // a row is one move in each plane.
            for (int p = 0; p < 4; ++p) std::memmove(video::Plane(p) + to0, video::Plane(p) + from0, size_t(w));
            continue;
        }
        for (int c = 0; c < w; ++c) {
            int col = leftToRight ? c : w - 1 - c;
            int from = src + kPitch * row + col;
            int to = dst + kPitch * row + col;
            for (int p = 0; p < 4; ++p) Mem(p, to) = Mem(p, from);
        }
    }
    video::MarkDirty();
}

void effPushLeft(int X, int Y, int W, int H, int SX, int SY, int Step, int Pause) {
    const InputHold hold = HoldInput();
    if (Step > 0) {
        int d = 0;
        while (W - Step > d) {
            d += Step;
            // The old content moves Step to the right, block by block from the
            // right end; what passes the right edge is lost.
            for (int b = X + W - 2 * Step; b > X - Step; b -= Step) {
                int from = std::max(b, X);
                GCopy(from, Y, b + Step - from, H, from + Step, Y);
            }
            GCopy(SX + W - d, SY, Step, H, X, Y);
            effShowStep();
            if (Pause > 0) dos::Delay(Pause);
        }
    }
    GCopy(SX, SY, W, H, X, Y);
    effShowStep();
    DropHeldInput(hold);
}

void effPushRight(int X, int Y, int W, int H, int SX, int SY, int Step, int /*Pause*/) {
    const InputHold hold = HoldInput();
    if (Step > 0) {
        int d = 0;
        while (W - Step > d) {
            d += Step;
            // The old content moves Step to the left, block by block from the
            // left end; what passes the left edge is lost.
            for (int b = X + Step; b < X + W; b += Step) {
                int width = std::min(Step, X + W - b);
                GCopy(b, Y, width, H, b - Step, Y);
            }
            GCopy(SX + d - Step, SY, Step, H, X + W - Step, Y);
            effShowStep();
        }
    }
    GCopy(SX, SY, W, H, X, Y);
    effShowStep();
    DropHeldInput(hold);
}

// ---- Palette ---------------------------------------------------------------------

void SetPals(const PalSet& P) {
    EffLib().Pal = P;
    video::SetPalette(P);
    video::MarkDirty();
}

// The emulated palette registers can always be read back.
PalSet GetPals() { return video::GetPalette(); }

uint8_t EncodeColor(uint8_t R, uint8_t G, uint8_t B) {
    auto part = [](uint8_t c, int twoThirds, int oneThird) {
        int level = c / 85;
        return ((level & 2) ? (1 << twoThirds) : 0) | ((level & 1) ? (1 << oneThird) : 0);
    };
    return static_cast<uint8_t>(part(R, 2, 5) | part(G, 1, 4) | part(B, 0, 3));
}

std::array<uint8_t, 3> DecodeColor(uint8_t C) {
    auto level = [C](int twoThirds, int oneThird) {
        return static_cast<uint8_t>(((C >> twoThirds) & 1) * 2 + ((C >> oneThird) & 1));
    };
    return {level(2, 5), level(1, 4), level(0, 3)};
}

array16b pcxEncodeColors(const array48b& Pal48) {
    array16b regs{};
    for (int i = 0; i < 16; ++i)
        regs[i] = EncodeColor(Pal48[3 * size_t(i)], Pal48[3 * size_t(i) + 1], Pal48[3 * size_t(i) + 2]);
    return regs;
}

array48b pcxDecodeColors(const array16b& Regs) {
    array48b pal{};
    for (int i = 0; i < 16; ++i) {
        const std::array<uint8_t, 3> rgb = DecodeColor(Regs[i]);
        for (int k = 0; k < 3; ++k) pal[3 * i + k] = static_cast<uint8_t>(rgb[k] * 85);
    }
    return pal;
}

// ---- Pacing ------------------------------------------------------------------------

void effShowStep() {
    if (EffLib().OnStep) EffLib().OnStep();
    video::MarkDirty();
    gr::WaitFrame();
}
