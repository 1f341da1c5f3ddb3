// Drawing contexts, brushes, bitmaps, fonts and cursors, and everything that
// draws with them: the screen is the emulated display memory (video.h),
// bitmaps are arrays of colour indices.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>

#include "platform/circle.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/fit.h"
#include "platform/handle.h"
#include "platform/internal.h"
#include "platform/pictures.h"
#include "platform/process.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace gr {

namespace {

// A text drawn into a bitmap, kept while recording so that it is recorded
// when the bitmap reaches the screen; bitmap coordinates.
struct TextMark {
    int x, y, w, h;
    int colour;
    std::string text;  // CP866
    bool Inside(int x0, int y0, int x1, int y1) const { return x >= x0 && y >= y0 && x + w <= x1 && y + h <= y1; }
};

// A bitmap's pixels as display-plane bytes, for copies onto the screen that
// put its columns at one place within the plane bytes: pixel (c, r) is bit
// 7 - (c + shift) % 8 of byte (c + shift) / 8 of row r, in every plane.
struct PlaneForm {
    int pitch = 0;               // bytes in a plane row; 0 while not made
    std::vector<uint8_t> bytes;  // plane p of row r from (p * h + r) * pitch, and 8 bytes to spare
};
// The forms of one set of pixels, one for each shift; bitmaps of the same
// pixels (a picture loaded again) share them. A form is made on the second
// copy: most bitmaps drawn for one window reach the screen once.
struct PlaneForms {
    std::array<PlaneForm, 8> byShift;
    int copies = 0;  // onto the screen so far
};

struct Bitmap {
    int w = 0, h = 0;
    std::vector<uint8_t> px;  // colour indices, row by row
    std::vector<TextMark> texts;
    std::shared_ptr<PlaneForms> forms;  // of px as they are

    // Whatever draws into px calls this: the forms made so far are gone.
    void Changed() { forms.reset(); }
    // Pixels painted over: texts wholly inside are gone.
    void Cover(int x0, int y0, int x1, int y1) {
        Changed();
        std::erase_if(texts, [&](const TextMark& m) { return m.Inside(x0, y0, x1, y1); });
    }
    // The form for a copy onto the screen at shift, nullptr when this copy
    // is better made from px.
    const PlaneForm* Form(int shift) {
        if (!forms) forms = std::make_shared<PlaneForms>();
        PlaneForm& f = forms->byShift[size_t(shift)];
        if (f.pitch == 0) {
            if (forms->copies++ == 0) return nullptr;
            f.pitch = (shift + w + 7) / 8;
            const size_t plane = size_t(h) * size_t(f.pitch);
            f.bytes.assign(4 * plane + 8, 0);
            for (int r = 0; r < h; ++r) {
                uint8_t* row = &f.bytes[size_t(r) * size_t(f.pitch)];
                uint8_t* const rows[4] = {row, row + plane, row + 2 * plane, row + 3 * plane};
                detail::PackPlanes(rows, shift, w, &px[size_t(r) * size_t(w)]);
            }
        }
        return &f;
    }
};

struct Context {
    Rect vp{0, 0, video::kWidth, video::kHeight};
    bool clip = false;
    Handle brush = 0;
    Colour brushColour = RGB(255, 255, 255);
    Handle font = 0;
    std::shared_ptr<const resmap::Font> fontData;
    Handle bitmap = 0;
    std::shared_ptr<Bitmap> bmp;
    Colour text = RGB(0, 0, 0), bk = RGB(255, 255, 255), line = RGB(0, 0, 0);
    int bkMode = Opaque;
    int hJustify = LeftText, vJustify = TopText;
    int extra = 0;
    std::string name;      // the window it draws for, in the messages of texts that do not fit
    bool scrolls = false;  // its texts scroll through the viewport: not checked
};

enum class Kind { Context, Brush, Bitmap, Font, Cursor };

struct Object {
    Kind kind;
    Context dc;
    Colour colour = 0;
    std::shared_ptr<Bitmap> bmp;
    std::shared_ptr<const resmap::Font> font;
    int cursor = 0;
};

struct Objects {
    std::unordered_map<Handle, Object> table;
    Handle next = 1;
    std::vector<std::shared_ptr<const resmap::Font>> fonts;
    std::vector<resmap::Cursor> cursors;
    std::vector<Handle> cursorHandles;
};

Objects& O() {
    static Objects o;
    return o;
}

Handle NewHandle(Object obj) {
    Objects& o = O();
    for (int tries = 0; tries < 65536; ++tries) {
        Handle h = o.next++;
        if (o.next == 0) o.next = 1;
        if (h != 0 && !o.table.count(h)) {
            o.table.emplace(h, std::move(obj));
            return h;
        }
    }
    dos::RuntimeError(203);  // every handle is in use
}

Object* Find(Handle h, Kind k) {
    auto it = O().table.find(h);
    return it != O().table.end() && it->second.kind == k ? &it->second : nullptr;
}

Context* DC(Handle h) {
    Object* o = Find(h, Kind::Context);
    return o ? &o->dc : nullptr;
}

// Where a context draws: its surface, origin and clip rectangle (surface
// coordinates, right and bottom excluded).
struct Target {
    Bitmap* bmp = nullptr;  // nullptr: display memory
    int ox = 0, oy = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool Screen() const { return bmp == nullptr; }
    int Get(int sx, int sy) const { return bmp ? bmp->px[size_t(sy) * bmp->w + sx] : video::GetPixel(sx, sy); }
    void SetRaw(int sx, int sy, int c) const {
        if (bmp) {
            bmp->Changed();
            bmp->px[size_t(sy) * bmp->w + sx] = uint8_t(c);
        } else
            video::SetPixel(sx, sy, c);
    }
    // Relative coordinates, clipped.
    void Put(int x, int y, int c) const {
        int sx = x + ox, sy = y + oy;
        if (sx >= x0 && sx < x1 && sy >= y0 && sy < y1) SetRaw(sx, sy, c);
    }
    void Fill(int xa, int ya, int xb, int yb, int c) const {
        if (xa > xb) std::swap(xa, xb);
        if (ya > yb) std::swap(ya, yb);
        int sx0 = std::max(xa + ox, x0), sx1 = std::min(xb + ox, x1);
        int sy0 = std::max(ya + oy, y0), sy1 = std::min(yb + oy, y1);
        if (sx0 >= sx1 || sy0 >= sy1) return;
        FillSurface(sx0, sy0, sx1, sy1, c);
    }
    // Surface coordinates, clipped already.
    void FillSurface(int sx0, int sy0, int sx1, int sy1, int c) const {
        if (!bmp) {
            detail::FillBlock(sy0, sy1, sx0, sx1, c);
            return;
        }
        bmp->Cover(sx0, sy0, sx1, sy1);
        for (int sy = sy0; sy < sy1; ++sy) std::fill_n(&bmp->px[size_t(sy) * bmp->w + sx0], sx1 - sx0, uint8_t(c));
    }
    void Done() const {
        if (Screen()) video::MarkDirty();
    }
};

// Byte k of kByteMask.v[b] is 0xFF where bit 7 - k of b is set: the pixels
// of one glyph row as a mask over eight bytes.
struct ByteMaskTable {
    uint64_t v[256];
    constexpr ByteMaskTable() : v{} {
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k)
                if ((b >> (7 - k)) & 1) v[b] |= uint64_t(0xFF) << (8 * k);
    }
};
constexpr ByteMaskTable kByteMask;

Target SurfaceOf(const Context& c) {
    Target t;
    t.bmp = c.bmp.get();
    t.x1 = t.bmp ? t.bmp->w : video::kWidth;
    t.y1 = t.bmp ? t.bmp->h : video::kSurfaceRows;
    return t;
}

Target TargetOf(const Context& c) {
    Target t = SurfaceOf(c);
    t.ox = c.vp.left;
    t.oy = c.vp.top;
    if (c.clip) {
        t.x0 = std::max<int>(t.x0, c.vp.left);
        t.y0 = std::max<int>(t.y0, c.vp.top);
        t.x1 = std::min<int>(t.x1, c.vp.right);
        t.y1 = std::min<int>(t.y1, c.vp.bottom);
    }
    return t;
}

int Index(Colour c) { return video::NearestIndex(c & 0xFFFFFF); }

// Pixels sx..sx+n-1 of surface row sy as colour indices, and back; the span
// lies inside the surface.
void ReadRow(const Target& t, int sx, int sy, int n, uint8_t* out) {
    if (t.bmp)
        std::copy_n(&t.bmp->px[size_t(sy) * t.bmp->w + sx], n, out);
    else
        detail::ReadSpan(sy, sx, n, out);
}
void WriteRow(const Target& t, int sx, int sy, int n, const uint8_t* in) {
    if (t.bmp) {
        t.bmp->Changed();
        std::copy_n(in, n, &t.bmp->px[size_t(sy) * t.bmp->w + sx]);
    } else
        detail::WriteSpan(sy, sx, n, in);
}

}  // namespace

namespace {

// Texts drawn onto the screen lately, as the masks of their glyph rows: the
// same text in the same font and spacing, at the same place within a plane
// byte, clipped alike, paints the same masks again. Forgotten when the fonts
// are.
struct ScreenTextPlace {
    const resmap::Font* font = nullptr;                          // nullptr: an empty slot
    int advance = 0, phase = 0, lo = 0, hi = 0, r0 = 0, r1 = 0;  // lo, hi: the clip from the text's left

    bool operator==(const ScreenTextPlace&) const = default;
};
struct ScreenText {
    ScreenTextPlace place;
    std::string text;
    std::vector<uint8_t> masks;  // rows r0..r1-1, the bytes from the clip's first byte
};
std::array<ScreenText, 256> gScreenTexts;

void ForgetScreenTexts() {
    for (ScreenText& k : gScreenTexts) k.place.font = nullptr;
}

}  // namespace

namespace detail {

const resmap::Font* MapFont(int n) {
    const Objects& o = O();
    if (n < 0 || size_t(n) >= o.fonts.size() || !resmap::Filled(*o.fonts[size_t(n)])) return nullptr;
    return o.fonts[size_t(n)].get();
}

const resmap::Cursor* CursorShape(Handle cursor) {
    Object* o = Find(cursor, Kind::Cursor);
    return o ? &O().cursors[size_t(o->cursor)] : nullptr;
}

void ResetObjects() {
    ForgetScreenTexts();
    pictures::Forget();
    Objects& o = O();
    o.table.clear();
    o.next = 1;
    o.fonts.clear();
    o.cursors.clear();
    o.cursorHandles.clear();
}

void LoadMapOrExit(const std::string& dosName) {
    std::string path = dos::ResolvePath(dosName);
    resmap::MapFile file = resmap::Load(path);
    if (file.map && !resmap::Missing(*file.map).empty()) {
        file.error = path + " lacks " + resmap::Missing(*file.map);
        file.map.reset();
    }
    if (!file.map) {
        std::printf("%s%s\n", Words().CannotReadResources.c_str(), dosName.c_str());
        std::fprintf(stderr, "Cannot load the resource map %s (%s)\n", dosName.c_str(), file.error.c_str());
        std::fflush(stdout);
        dos::Exit(1);
    }
    resmap::Map& map = *file.map;
    Objects& o = O();
    ForgetScreenTexts();
    o.fonts.clear();
    for (auto& f : map.fonts) o.fonts.push_back(std::make_shared<const resmap::Font>(std::move(f)));
    o.cursors = std::move(map.cursors);
    o.cursorHandles.clear();
    for (size_t i = 0; i < o.cursors.size(); ++i) {
        Object obj{Kind::Cursor, {}, 0, nullptr, nullptr, int(i)};
        o.cursorHandles.push_back(NewHandle(std::move(obj)));
    }
}

}  // namespace detail

// ---- Objects ----------------------------------------------------------------------------

Handle CreateDC() {
    Object obj{Kind::Context, {}, 0, nullptr, nullptr, 0};
    if (!O().fonts.empty()) obj.dc.fontData = O().fonts[0];
    return NewHandle(std::move(obj));
}

Handle SelectObject(Handle dc, Handle h) {
    Context* c = DC(dc);
    auto it = O().table.find(h);
    if (!c || it == O().table.end()) return 0;
    Object& obj = it->second;
    Handle prev = 0;
    switch (obj.kind) {
        case Kind::Brush:
            prev = c->brush;
            c->brush = h;
            c->brushColour = obj.colour;
            break;
        case Kind::Font:
            prev = c->font;
            c->font = h;
            c->fontData = obj.font;
            break;
        case Kind::Bitmap:
            prev = c->bitmap;
            c->bitmap = h;
            c->bmp = obj.bmp;
            break;
        default: break;
    }
    return prev;
}

Handle CreateSolidBrush(Colour colour) {
    Object obj{Kind::Brush, {}, colour, nullptr, nullptr, 0};
    return NewHandle(std::move(obj));
}

Handle CreateCompatibleBitmap(Handle, int w, int h) {
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return 0;
    auto bmp = std::make_shared<Bitmap>();
    bmp->w = w;
    bmp->h = h;
    bmp->px.assign(size_t(w) * h, 0);
    Object obj{Kind::Bitmap, {}, 0, bmp, nullptr, 0};
    return NewHandle(std::move(obj));
}

namespace {

// The pictures loaded lately: a file's bytes and the palette it was matched
// against give the same colour indices again.
struct LoadedPicture {
    std::shared_ptr<const std::string> file;
    video::PaletteRegs palette{};
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    std::shared_ptr<PlaneForms> forms;  // shared with the bitmaps loaded from it
};
std::array<LoadedPicture, 16> gLoaded;
size_t gNextLoaded = 0;

}  // namespace

Handle LoadBitmap(Handle, const std::string& bmpFile) {
    std::shared_ptr<const std::string> bytes;
    if (pictures::Read(bmpFile, detail::kMaxBmpBytes, bytes) != dos::ReadResult::Read) return 0;
    auto bmp = std::make_shared<Bitmap>();
    const video::PaletteRegs palette = video::GetPalette();
    // The same bytes read again first, then the same content.
    auto known = std::find_if(gLoaded.begin(), gLoaded.end(), [&](const LoadedPicture& l) {
        return !l.px.empty() && l.palette == palette && l.file == bytes;
    });
    if (known == gLoaded.end())
        known = std::find_if(gLoaded.begin(), gLoaded.end(), [&](const LoadedPicture& l) {
            return !l.px.empty() && l.palette == palette && *l.file == *bytes;
        });
    if (known != gLoaded.end()) {
        bmp->w = known->w;
        bmp->h = known->h;
        bmp->px = known->px;
        if (!known->forms) known->forms = std::make_shared<PlaneForms>();
        bmp->forms = known->forms;
    } else {
        const std::vector<uint8_t> data(bytes->begin(), bytes->end());
        std::optional<detail::DecodedBmp> picture = detail::DecodeBmp(data);
        if (!picture) return 0;
        const int w = picture->w, h = picture->h;
        const std::vector<uint32_t>& rgb = picture->pixels;
        bmp->w = w;
        bmp->h = h;
        bmp->px.resize(rgb.size());
        std::unordered_map<uint32_t, uint8_t> cache;
        for (size_t i = 0; i < rgb.size(); ++i) {
            auto it = cache.find(rgb[i]);
            if (it == cache.end()) it = cache.emplace(rgb[i], uint8_t(video::NearestIndex(rgb[i]))).first;
            bmp->px[i] = it->second;
        }
        if (!bmp->px.empty() && bytes->size() <= size_t{64} * 1024) {
            bmp->forms = std::make_shared<PlaneForms>();
            gLoaded[gNextLoaded] = LoadedPicture{bytes, palette, w, h, bmp->px, bmp->forms};
            gNextLoaded = (gNextLoaded + 1) % gLoaded.size();
        }
    }
    Object obj{Kind::Bitmap, {}, 0, bmp, nullptr, 0};
    return NewHandle(std::move(obj));
}

int GetObject(Handle bitmap, int size, TBitmap& out) {
    Object* o = Find(bitmap, Kind::Bitmap);
    if (!o || size < 14) return 0;
    out.bmType = 0;
    out.bmWidth = int16_t(o->bmp->w);
    out.bmHeight = int16_t(o->bmp->h);
    out.bmWidthBytes = int16_t((o->bmp->w * 4 + 15) / 16 * 2);
    out.bmPlanes = 1;
    out.bmBitsPixel = 4;
    out.bmBits = 0;
    return 14;
}

Handle LoadCursor(int n) {
    const auto& hs = O().cursorHandles;
    return n >= 0 && size_t(n) < hs.size() ? hs[size_t(n)] : 0;
}

Handle LoadObject(int n, int type) {
    if (type != rtFont || n < 0 || size_t(n) >= O().fonts.size() || !resmap::Filled(*O().fonts[size_t(n)])) return 0;
    Object obj{Kind::Font, {}, 0, nullptr, O().fonts[size_t(n)], 0};
    return NewHandle(std::move(obj));
}

void DeleteObject(Handle& h) {
    auto it = O().table.find(h);
    if (it != O().table.end() && it->second.kind != Kind::Cursor) O().table.erase(it);
    h = 0;
}

// ---- Viewport -------------------------------------------------------------------------

void NameDC(Handle dc, const std::string& name) {
    if (Context* c = DC(dc)) c->name = name;
}

void LetTextsScroll(Handle dc) {
    if (Context* c = DC(dc)) c->scrolls = true;
}

void SetViewPort(Handle dc, int x1, int y1, int x2, int y2, bool clip) {
    if (Context* c = DC(dc)) {
        SetRect(c->vp, x1, y1, x2, y2);
        c->clip = clip;
    }
}

void GetViewPort(Handle dc, Rect& r) {
    if (Context* c = DC(dc)) r = c->vp;
}

// ---- Drawing ------------------------------------------------------------------------------

void Bar(Handle dc, int x1, int y1, int x2, int y2) {
    Context* c = DC(dc);
    if (!c) return;
    Target t = TargetOf(*c);
    t.Fill(x1, y1, x2, y2, Index(c->brushColour));
    t.Done();
}

void BarRect(Handle dc, const Rect& r) { Bar(dc, r.left, r.top, r.right, r.bottom); }

namespace {

// A block of one colour in surface coordinates, clipped.
struct Block {
    int x0, y0, x1, y1, colour;
};

// The four blocks of a frame, as FrameRect fills them, clipped to the target.
// False for an empty frame.
bool FrameBlocks(const Target& t, const Rect& r, int w, int h, int col, std::vector<Block>& out) {
    if (r.right <= r.left || r.bottom <= r.top) return false;
    w = std::clamp(w, 0, (r.right - r.left + 1) / 2);
    h = std::clamp(h, 0, (r.bottom - r.top + 1) / 2);
    auto add = [&](int xa, int ya, int xb, int yb) {
        if (xa > xb) std::swap(xa, xb);
        if (ya > yb) std::swap(ya, yb);
        const int sx0 = std::max(xa + t.ox, t.x0), sx1 = std::min(xb + t.ox, t.x1);
        const int sy0 = std::max(ya + t.oy, t.y0), sy1 = std::min(yb + t.oy, t.y1);
        if (sx0 < sx1 && sy0 < sy1) out.push_back({sx0, sy0, sx1, sy1, col});
    };
    add(r.left, r.top, r.right, r.top + h);
    add(r.left, r.bottom - h, r.right, r.bottom);
    add(r.left, r.top, r.left + w, r.bottom);
    add(r.right - w, r.top, r.right, r.bottom);
    return true;
}

// Blocks onto the screen in their order, the last one over a pixel giving its
// colour. Between two consecutive block edges every row is alike; the
// tallest such band where only narrow blocks lie (the sides of nested frames)
// is composed once, and its rows get only the bytes those blocks touch, in
// masked words of eight bytes. The rows above and below it are filled
// block by block.
void FillBlocks(const std::vector<Block>& blocks) {
    static std::vector<int> edges;
    edges.clear();
    for (const Block& b : blocks) edges.insert(edges.end(), {b.y0, b.y1});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    constexpr int kNarrow = 16;  // wider blocks are filled as they are
    // For each band between two edges: how many blocks lie over it, and how
    // many wide ones (counted where a block starts and stops, then summed).
    static std::vector<int> over, wide;
    over.assign(edges.size(), 0);
    wide.assign(edges.size(), 0);
    auto at = [&](int y) { return size_t(std::lower_bound(edges.begin(), edges.end(), y) - edges.begin()); };
    for (const Block& b : blocks) {
        const size_t e0 = at(b.y0), e1 = at(b.y1);
        const int w = b.x1 - b.x0 > kNarrow;
        ++over[e0], --over[e1];
        wide[e0] += w, wide[e1] -= w;
    }
    int ya = 0, yb = 0;  // the band composed
    for (size_t e = 0, n = 0, nw = 0; e + 1 < edges.size(); ++e) {
        n += size_t(over[e]), nw += size_t(wide[e]);
        if (n && !nw && edges[e + 1] - edges[e] > yb - ya) ya = edges[e], yb = edges[e + 1];
    }
    for (const Block& b : blocks) {
        if (yb <= ya) {
            detail::FillBlock(b.y0, b.y1, b.x0, b.x1, b.colour);
            continue;
        }
        if (b.y0 < ya) detail::FillBlock(b.y0, std::min(b.y1, ya), b.x0, b.x1, b.colour);
        if (b.y1 > yb) detail::FillBlock(std::max(b.y0, yb), b.y1, b.x0, b.x1, b.colour);
    }
    if (yb <= ya) return;
    // The band's row: the colour of each byte's pixels and which are drawn.
    int xb0 = video::kPitch, xb1 = 0;
    for (const Block& b : blocks)
        if (b.y0 <= ya && b.y1 >= yb) xb0 = std::min(xb0, b.x0 / 8), xb1 = std::max(xb1, (b.x1 + 7) / 8);
    uint8_t mask[video::kPitch] = {}, planes[4][video::kPitch] = {};
    for (const Block& b : blocks) {
        if (b.y0 > ya || b.y1 < yb) continue;
        for (int x = b.x0; x < b.x1; ++x) {
            const int xb = x / 8;
            const uint8_t bit = uint8_t(0x80 >> (x % 8));
            mask[xb] |= bit;
            for (int p = 0; p < 4; ++p)
                planes[p][xb] = b.colour & (1 << p) ? uint8_t(planes[p][xb] | bit) : uint8_t(planes[p][xb] & ~bit);
        }
    }
    detail::PaintBand(ya, yb, xb0, xb1, mask, planes);
}

// Frames of the colours given, on the target: on the screen in bands
// (FillBlocks), in a bitmap block by block.
void DrawFrames(const Target& t, const std::vector<std::pair<const FrameRing*, int>>& rings) {
    static std::vector<Block> blocks;
    blocks.clear();
    bool drawn = false;
    for (const auto& [g, col] : rings) drawn = FrameBlocks(t, g->r, g->w, g->h, col, blocks) || drawn;
    if (!drawn) return;
    if (t.Screen())
        FillBlocks(blocks);
    else
        for (const Block& b : blocks) t.FillSurface(b.x0, b.y0, b.x1, b.y1, b.colour);
    t.Done();
}

}  // namespace

void FrameRect(Handle dc, const Rect& r, int w, int h) {
    Context* c = DC(dc);
    if (!c) return;
    const Target t = TargetOf(*c);
    static std::vector<Block> blocks;
    blocks.clear();
    if (!FrameBlocks(t, r, w, h, Index(c->brushColour), blocks)) return;
    for (const Block& b : blocks) t.FillSurface(b.x0, b.y0, b.x1, b.y1, b.colour);
    t.Done();
}

void FrameRects(Handle dc, const std::vector<FrameRing>& rings) {
    Context* c = DC(dc);
    if (!c) return;
    static std::vector<std::pair<const FrameRing*, int>> coloured;
    coloured.clear();
    for (const FrameRing& g : rings) {
        const Object* brush = Find(g.brush, Kind::Brush);
        coloured.emplace_back(&g, Index(brush ? brush->colour : c->brushColour));
    }
    DrawFrames(TargetOf(*c), coloured);
}

void PatBlt(Handle dc, int x, int y, int w, int h, uint32_t rop) {
    Context* c = DC(dc);
    if (!c || w <= 0 || h <= 0) return;
    Target t = TargetOf(*c);
    if (rop == Whiteness || rop == Blackness) {
        t.Fill(x, y, x + w, y + h, rop == Whiteness ? 15 : 0);
    } else if (rop == DstInvert) {
        int sx0 = std::max(x + t.ox, t.x0), sx1 = std::min(x + w + t.ox, t.x1);
        int sy0 = std::max(y + t.oy, t.y0), sy1 = std::min(y + h + t.oy, t.y1);
        if (t.Screen()) {
            detail::InvertBlock(sy0, sy1, sx0, sx1);
            t.Done();
            return;
        }
        static std::vector<uint8_t> row;
        if (sx0 < sx1) row.resize(size_t(sx1 - sx0));
        for (int sy = sy0; sy < sy1 && sx0 < sx1; ++sy) {
            ReadRow(t, sx0, sy, sx1 - sx0, row.data());
            for (uint8_t& v : row) v ^= 15;
            WriteRow(t, sx0, sy, sx1 - sx0, row.data());
        }
    }
    t.Done();
}

namespace {

// The texts of a bitmap copied by BitBlt (source columns sx + i0 .. sx + i1 - 1,
// rows likewise; dx, dy from source to destination): recorded where they land
// on the screen, or kept by the destination bitmap.
void CarryTexts(const Target& src, int sx, int sy, const Target& dst, int dx, int dy, int i0, int i1, int j0, int j1) {
    const int x0 = sx + i0, y0 = sy + j0, x1 = sx + i1, y1 = sy + j1;
    std::vector<TextMark> carried;
    if (src.bmp && detail::Tracing())
        for (const TextMark& m : src.bmp->texts)
            if (m.Inside(x0, y0, x1, y1)) carried.push_back({m.x + dx, m.y + dy, m.w, m.h, m.colour, m.text});
    if (dst.bmp) {
        dst.bmp->Cover(x0 + dx, y0 + dy, x1 + dx, y1 + dy);
        dst.bmp->texts.insert(dst.bmp->texts.end(), carried.begin(), carried.end());
    } else {
        for (const TextMark& m : carried) detail::TraceText(m.x, m.y, m.colour, m.text);
    }
}

}  // namespace

namespace {

// The bits of mask m in eight bytes at d from those at s, copied or combined
// by exclusive or.
inline void PutWord(uint8_t* d, const uint8_t* s, uint64_t m, bool invert) {
    uint64_t sv, dv;
    std::memcpy(&sv, s, 8);
    std::memcpy(&dv, d, 8);
    dv = invert ? dv ^ (sv & m) : (dv & ~m) | (sv & m);
    std::memcpy(d, &dv, 8);
}

// Columns c0..c0+n-1 of rows r0..r0+rows-1 of a bitmap onto the screen from
// surface pixel (px, py), copied or combined by exclusive or (which is the
// same of every plane bit), eight plane bytes at once from its plane form;
// false when the form is not worth making for this copy.
bool BlitPlanes(Bitmap& b, int c0, int r0, int n, int rows, int px, int py, bool invert) {
    const int shift = ((px - c0) % 8 + 8) % 8;
    const PlaneForm* f = b.Form(shift);
    if (!f) return false;
    const int b0 = px / 8, nb = (px + n - 1) / 8 - b0 + 1;  // screen bytes b0..b0+nb-1
    // The byte masks of the words: the first word's and the last's (one word
    // when nb <= 8); the words between are whole. Eight bytes read or written
    // from any row's byte stay inside the display memory and inside the form.
    const int words = (nb + 7) / 8;
    const uint64_t headMask = ~uint64_t(uint8_t(~(0xFF >> (px % 8))));
    const int tb = (nb - 1) % 8;  // the last byte within its word
    uint64_t tailMask = ~(uint64_t(uint8_t(~(0xFF << (7 - (px + n - 1) % 8)))) << (8 * tb));
    if (tb < 7) tailMask &= (uint64_t(1) << (8 * (tb + 1))) - 1;
    const size_t pitch = size_t(f->pitch), plane = size_t(b.h) * pitch;
    for (int p = 0; p < 4; ++p) {
        const uint8_t* s = &f->bytes[size_t(p) * plane + size_t(r0) * pitch + size_t((c0 + shift) / 8)];
        uint8_t* d = video::Plane(p) + video::kPitch * size_t(py) + b0;
        if (words == 1) {  // an icon's rows: one masked word each
            const uint64_t m = headMask & tailMask;
            for (int j = 0; j < rows; ++j, s += pitch, d += video::kPitch) PutWord(d, s, m, invert);
            continue;
        }
        for (int j = 0; j < rows; ++j, s += pitch, d += video::kPitch)
            for (int k = 0; k < words; ++k) {
                uint64_t m = ~uint64_t(0);
                if (k == 0) m &= headMask;
                if (k == words - 1) m &= tailMask;
                PutWord(d + 8 * size_t(k), s + 8 * size_t(k), m, invert);
            }
    }
    return true;
}

}  // namespace

void BitBlt(Handle dst, int x, int y, int w, int h, Handle src, int sx, int sy, uint32_t rop) {
    Context* d = DC(dst);
    Context* s = DC(src);
    if (!d || !s || w <= 0 || h <= 0) return;
    if (rop != SrcCopy && rop != SrcInvert && rop != DstInvert && rop != Whiteness && rop != Blackness) return;
    Target dt = TargetOf(*d);
    Target st = SurfaceOf(*s);
    // The destination pixels that are both inside the clip and fed by a source
    // pixel; the source block is read first, so overlapping copies are exact.
    int i0 = std::max({0, dt.x0 - (x + dt.ox), st.x0 - sx});
    int i1 = std::min({w, dt.x1 - (x + dt.ox), st.x1 - sx});
    int j0 = std::max({0, dt.y0 - (y + dt.oy), st.y0 - sy});
    int j1 = std::min({h, dt.y1 - (y + dt.oy), st.y1 - sy});
    if (i0 >= i1 || j0 >= j1) return;
    if (rop == SrcCopy) CarryTexts(st, sx, sy, dt, x + dt.ox - sx, y + dt.oy - sy, i0, i1, j0, j1);
    const int bw = i1 - i0, bh = j1 - j0;
    if (st.bmp && dt.Screen() && (rop == SrcCopy || rop == SrcInvert) &&
        BlitPlanes(*st.bmp, sx + i0, sy + j0, bw, bh, x + dt.ox + i0, y + dt.oy + j0, rop == SrcInvert)) {
        dt.Done();
        return;
    }
    // The source block, read whole before anything is written (unless it is
    // another bitmap's, which the copy cannot overlap); kept between calls so
    // that a copy allocates nothing once the largest block was seen.
    static std::vector<uint8_t> block, row;
    const bool apart = st.bmp && st.bmp != dt.bmp;
    if (!apart) {
        block.resize(size_t(bw) * bh);
        for (int j = 0; j < bh; ++j) ReadRow(st, sx + i0, sy + j0 + j, bw, &block[size_t(j) * bw]);
    }
    row.resize(size_t(bw));
    const int px = x + dt.ox + i0, py = y + dt.oy + j0;
    for (int j = 0; j < bh; ++j) {
        const uint8_t* v =
            apart ? &st.bmp->px[size_t(sy + j0 + j) * size_t(st.bmp->w) + size_t(sx + i0)] : &block[size_t(j) * bw];
        if (rop != SrcCopy) {
            if (rop == SrcInvert || rop == DstInvert) ReadRow(dt, px, py + j, bw, row.data());
            for (int i = 0; i < bw; ++i) {
                switch (rop) {
                    case SrcInvert: row[size_t(i)] = uint8_t(row[size_t(i)] ^ v[i]); break;
                    case DstInvert: row[size_t(i)] = uint8_t(row[size_t(i)] ^ 15); break;
                    case Whiteness: row[size_t(i)] = 15; break;
                    default: row[size_t(i)] = 0; break;
                }
            }
            v = row.data();
        }
        WriteRow(dt, px, py + j, bw, v);
    }
    dt.Done();
}

void SetLineColor(Handle dc, Colour c) {
    if (Context* x = DC(dc)) x->line = c;
}

namespace {

void DrawLine(const Target& t, int x1, int y1, int x2, int y2, int col) {
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int stepX = x1 < x2 ? 1 : -1, stepY = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        t.Put(x1, y1, col);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += stepY;
        }
    }
}

}  // namespace

void Line(Handle dc, int x1, int y1, int x2, int y2) {
    Context* c = DC(dc);
    if (!c) return;
    Target t = TargetOf(*c);
    DrawLine(t, x1, y1, x2, y2, Index(c->line));
    t.Done();
}

void Rectangle(Handle dc, int x1, int y1, int x2, int y2) {
    Context* c = DC(dc);
    if (!c) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    Target t = TargetOf(*c);
    int col = Index(c->line);
    DrawLine(t, x1, y1, x2 - 1, y1, col);
    DrawLine(t, x1, y2 - 1, x2 - 1, y2 - 1, col);
    DrawLine(t, x1, y1, x1, y2 - 1, col);
    DrawLine(t, x2 - 1, y1, x2 - 1, y2 - 1, col);
    t.Done();
}

void Circle(Handle dc, int x, int y, int r) {
    Context* c = DC(dc);
    if (!c || r < 0) return;
    Target t = TargetOf(*c);
    const int col = Index(c->line);
    // Round on the screen, not in pixels (see platform/circle.h).
    EllipseQuadrant(r, UprightRadius(r), [&](int dx, int dy) {
        t.Put(x + dx, y + dy, col);
        t.Put(x - dx, y + dy, col);
        t.Put(x + dx, y - dy, col);
        t.Put(x - dx, y - dy, col);
    });
    t.Done();
}

void SetPixelColor(Handle dc, int x, int y, Colour colour) {
    Context* c = DC(dc);
    if (!c) return;
    Target t = TargetOf(*c);
    t.Put(x, y, Index(colour));
    t.Done();
}

// ---- Text ---------------------------------------------------------------------------------

void OutTextXY(Handle dc, int x, int y, const std::string& s) {
    Context* c = DC(dc);
    if (!c || !c->fontData) return;
    const resmap::Font& f = *c->fontData;
    const int advance = f.width + c->extra;
    const int width = int(s.size()) * advance, height = f.height;
    if (c->hJustify == CenterText) x -= width / 2;
    if (c->hJustify == RightText) x -= width;
    if (c->vJustify == CenterText) y -= height / 2;
    if (c->vJustify == BottomText) y -= height;
    Target t = TargetOf(*c);
    if (c->bkMode == Opaque && width > 0) t.Fill(x, y, x + width, y + height, Index(c->bk));
    const int ink = Index(c->text);
    if (!s.empty() && detail::Tracing()) {
        if (t.bmp)
            t.bmp->texts.push_back({x + t.ox, y + t.oy, width, height, ink, s});
        else
            detail::TraceText(x + t.ox, y + t.oy, ink, s);
    }
    // The glyphs one by one, each row of a glyph of one byte at once: on the
    // screen into one mask of pixels a row, painted row by row; in a bitmap
    // its eight pixels as one word. Both clipped.
    const int left = x + t.ox, top = y + t.oy;
    const int last = (int(s.size()) - 1) * advance;  // the last glyph's offset (extra may be negative)
    if (detail::CheckingFit() && !c->scrolls) {
        const size_t inkFirst = s.find_first_not_of(' '), inkLast = s.find_last_not_of(' ');
        if (inkFirst != std::string::npos) {
            const int a = left + int(inkFirst) * advance, b = left + int(inkLast) * advance;
            const Rect letters{std::min(a, b), top, std::max(a, b) + f.width, top + height};
            const Rect edges{t.x0, t.y0, t.x1, t.bmp ? t.y1 : std::min(t.y1, video::kHeight)};
            detail::CheckFit(c->name, letters, edges, !t.bmp, s);
        }
    }
    const int cx0 = std::max(t.x0, left + std::min(0, last));
    const int cx1 = std::min(t.x1, left + std::max(0, last) + f.width);
    const int r0 = std::max(0, t.y0 - top), r1 = std::min(f.height, t.y1 - top);  // the glyph rows shown
    if (cx0 < cx1 && r0 < r1 && !s.empty()) {
        const int xb0 = cx0 / 8, xb1 = (cx1 + 7) / 8;  // the screen's mask bytes
        ScreenText* kept = nullptr;
        ScreenTextPlace place;
        if (!t.bmp) {
            const int phase = left & 7;
            const size_t slot = (std::hash<std::string>{}(s) ^ size_t(phase * 31 + advance) ^ size_t(cx1 - cx0) << 8) %
                                gScreenTexts.size();
            kept = &gScreenTexts[slot];
            place = ScreenTextPlace{&f, advance, phase, cx0 - left, cx1 - left, r0, r1};
            if (kept->place == place && kept->text == s) {
                const size_t nb = size_t(xb1 - xb0);
                for (int row = r0; row < r1; ++row)
                    detail::PaintMask(top + row, xb0, xb1, kept->masks.data() + size_t(row - r0) * nb, ink);
                t.Done();
                return;
            }
        }
        // (r1 - r0) rows of kPitch bytes, and one to spare for a glyph's
        // second byte past the last row (which then is empty).
        static std::vector<uint8_t> masks;
        if (t.bmp) t.bmp->Changed();
        if (!t.bmp) masks.assign(size_t(r1 - r0) * video::kPitch + 1, 0);
        const uint64_t ink8 = 0x0101010101010101ull * uint8_t(ink);
        // What the glyphs' loop reads, in locals: its stores could reach
        // anything a pointer leads to.
        const bool narrow = f.width <= 8;
        const uint8_t keep = narrow ? uint8_t(0xFF << (8 - f.width)) : 0;
        const int fw = f.width, fh = f.height;
        const uint8_t* const bits = f.bits.data();
        const uint8_t* const inkRows = f.inkRows.empty() ? nullptr : f.inkRows.data();
        uint8_t* const bpx = t.bmp ? t.bmp->px.data() : nullptr;
        const int bw = t.bmp ? t.bmp->w : 0;
        uint8_t* const mrows = masks.data();
        const char* const text = s.data();
        const size_t count = s.size();
        int gx = left;
        for (size_t i = 0; i < count; ++i, gx += advance) {
            const unsigned char ch = static_cast<unsigned char>(text[i]);
            if (gx >= cx1 || gx + fw <= cx0) continue;
            if (narrow && gx >= cx0 && gx + fw <= cx1) {
                // A glyph of one byte a row, wholly inside: only its rows with
                // ink, when the font knows them.
                int g0 = r0, g1 = r1;
                if (inkRows) {
                    g0 = std::max<int>(r0, inkRows[2 * size_t(ch)]);
                    g1 = std::min<int>(r1, inkRows[2 * size_t(ch) + 1]);
                    if (g0 >= g1) continue;
                }
                const uint8_t* glyph = bits + size_t(ch) * size_t(fh) + size_t(g0);
                if (bpx) {
                    uint8_t* px = bpx + size_t(top + g0) * size_t(bw) + size_t(gx);
                    const bool word = gx + 8 <= bw;  // eight pixels from gx lie in the row
                    for (int row = g0; row < g1; ++row, ++glyph, px += bw) {
                        uint8_t bits = uint8_t(*glyph & keep);
                        if (!bits) continue;
                        if (word) {
                            const uint64_t m = kByteMask.v[bits];
                            uint64_t v;
                            std::memcpy(&v, px, 8);
                            v = (v & ~m) | (ink8 & m);
                            std::memcpy(px, &v, 8);
                        } else {
                            for (; bits; bits = uint8_t(bits & (bits - 1))) px[7 - __builtin_ctz(bits)] = uint8_t(ink);
                        }
                    }
                    continue;
                }
                // The row's two mask bytes at gx / 8 as one word, the first
                // byte highest.
                uint8_t* m = mrows + size_t(g0 - r0) * video::kPitch + size_t(gx / 8);
                const int shift = 8 - gx % 8;
                for (int row = g0; row < g1; ++row, ++glyph, m += video::kPitch) {
                    const uint16_t spread = uint16_t(unsigned(*glyph & keep) << shift);
                    uint16_t w;
                    std::memcpy(&w, m, 2);
                    w = uint16_t(w | ((spread >> 8) | (spread << 8)));
                    std::memcpy(m, &w, 2);
                }
                continue;
            }
            for (int row = r0; row < r1; ++row) {
                const int sy = top + row;
                for (int col = 0; col < f.width; ++col) {
                    const int sx = gx + col;
                    if (sx < cx0 || sx >= cx1 || !f.Pixel(ch, col, row)) continue;
                    if (t.bmp)
                        t.bmp->px[size_t(sy) * t.bmp->w + sx] = uint8_t(ink);
                    else
                        masks[size_t(row - r0) * video::kPitch + sx / 8] |= uint8_t(0x80 >> (sx % 8));
                }
            }
        }
        if (kept) {
            *kept = ScreenText{place, s, {}};
            for (int row = r0; row < r1; ++row) {
                const uint8_t* m = masks.data() + size_t(row - r0) * video::kPitch + xb0;
                kept->masks.insert(kept->masks.end(), m, m + (xb1 - xb0));
                detail::PaintMask(top + row, xb0, xb1, m, ink);
            }
        }
    }
    t.Done();
}

int TextWidth(Handle dc, const std::string& s) {
    Context* c = DC(dc);
    if (!c || !c->fontData) return 0;
    return int(s.size()) * (c->fontData->width + c->extra);
}

int TextHeight(Handle dc, const std::string&) {
    Context* c = DC(dc);
    return c && c->fontData ? c->fontData->height : 0;
}

Colour SetTextColor(Handle dc, Colour colour) {
    Context* c = DC(dc);
    if (!c) return 0;
    return std::exchange(c->text, colour);
}

Colour SetBkColor(Handle dc, Colour colour) {
    Context* c = DC(dc);
    if (!c) return 0;
    return std::exchange(c->bk, colour);
}

int SetBkMode(Handle dc, int mode) {
    Context* c = DC(dc);
    if (!c) return 0;
    return std::exchange(c->bkMode, mode == Transparent ? Transparent : Opaque);
}

void SetTextJustify(Handle dc, int h, int v) {
    if (Context* c = DC(dc)) {
        c->hJustify = std::clamp(h, 0, 2);
        c->vJustify = std::clamp(v, 0, 2);
    }
}

void SetTextCharExtra(Handle dc, int extra) {
    if (Context* c = DC(dc)) c->extra = extra;
}

// ---- Rectangles -------------------------------------------------------------------------------

void SetRect(Rect& r, int left, int top, int right, int bottom) { r = Rect{left, top, right, bottom}; }

void SetRectEmpty(Rect& r) { r = Rect{}; }

void InflateRect(Rect& r, int dx, int dy) { SetRect(r, r.left - dx, r.top - dy, r.right + dx, r.bottom + dy); }

bool PtInRect(const Rect& r, Point p) { return r.contains(p); }

}  // namespace gr
