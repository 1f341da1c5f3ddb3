// What is shown: frames composed from the visible page, the platform's
// notices and the mouse cursor, handed to the backend; and the screenshot key
// (the screenshots themselves are each build's own: screenshots.cpp).

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/banner.h"
#include "platform/cp866.h"
#include "platform/internal.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace gr {
namespace detail {
namespace {

struct Frames {
    std::vector<uint32_t> last;  // the frame on screen
    bool force = true;
};

Frames& Fr() {
    static Frames f;
    return f;
}

struct Notice {
    std::string text;  // CP866; empty: none
    uint64_t endUs = 0;
};

Notice& Note() {
    static Notice n;
    return n;
}

// The notice's box: font 0's text with a margin, a frame of one pixel,
// centred at the bottom of the screen.
void DrawNotice(uint32_t* rgb) {
    const resmap::Font* font = MapFont(0);
    const std::string& text = Note().text;
    if (!font || text.empty()) return;
    const int w = std::min(int(text.size()) * font->width + 16, video::kWidth);
    const int h = font->height + 8;
    const int x0 = (video::kWidth - w) / 2, y0 = video::kHeight - h - 6;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const bool edge = y == y0 || y == y0 + h - 1 || x == x0 || x == x0 + w - 1;
            rgb[y * video::kWidth + x] = edge ? 0x000000 : 0xFFFFFF;
        }
    for (size_t i = 0; i < text.size(); ++i) {
        const int cx = x0 + 8 + int(i) * font->width;
        for (int y = 0; y < font->height; ++y)
            for (int x = 0; x < font->width && cx + x < x0 + w - 1; ++x)
                if (font->Pixel(static_cast<unsigned char>(text[i]), x, y))
                    rgb[(y0 + 4 + y) * video::kWidth + cx + x] = 0x000000;
    }
}

struct Banner {
    std::string text;  // CP866; empty: none
    int top = 0, ink = 15;
};

Banner& Band() {
    static Banner b;
    return b;
}

// The banner's place: one font cell of margin at each end of the text, a
// pixel above and below it.
Rect BannerBand(const resmap::Font& font) {
    const Banner& b = Band();
    const int w = std::min(int(b.text.size() + 2) * font.width, video::kWidth);
    const int x0 = (video::kWidth - w) / 2;
    const Rect band = Rect::FromXYWH(x0, b.top - 1, w, font.height + 2);
    return {band.left, std::max(0, band.top), band.right, std::min(video::kHeight, band.bottom)};
}

}  // namespace

void ShownIndices(uint8_t* idx) {
    VisibleIndices(idx);
    const Banner& b = Band();
    const resmap::Font* font = MapFont(0);
    if (!font || b.text.empty()) return;
    // Only where the picture is one plain colour: the banner covers nothing
    // the game shows, and waits while a window lies over its place.
    const Rect band = BannerBand(*font);
    const uint8_t plain = idx[band.top * video::kWidth + band.left];
    for (int y = band.top; y < band.bottom; ++y)
        for (int x = band.left; x < band.right; ++x)
            if (idx[y * video::kWidth + x] != plain) return;
    const uint8_t ink = uint8_t(plain == b.ink ? b.ink ^ 15 : b.ink);
    for (size_t i = 0; i < b.text.size(); ++i) {
        const int cx = band.left + font->width * int(i + 1);
        for (int y = 0; y < font->height; ++y)
            for (int x = 0; x < font->width && cx + x < band.right; ++x)
                if (b.top + y < band.bottom && font->Pixel(static_cast<unsigned char>(b.text[i]), x, y))
                    idx[(b.top + y) * video::kWidth + cx + x] = ink;
    }
}

void FrameColours(uint32_t* colours) {
    const video::PaletteRegs pal = video::GetPalette();
    for (int i = 0; i < 16; ++i) {
        uint32_t c = video::RegisterToRgb(pal[size_t(i)]);  // 0x00BBGGRR
        colours[i] = ((c & 255) << 16) | (c & 0xFF00) | ((c >> 16) & 255);
    }
}

void ComposeFrame(uint32_t* rgb, bool withCursor) {
    static uint8_t idx[video::kWidth * video::kHeight];
    ShownIndices(idx);
    uint32_t colours[16];
    FrameColours(colours);
    for (int i = 0; i < video::kWidth * video::kHeight; ++i) rgb[i] = colours[idx[i]];
    if (withCursor) DrawNotice(rgb);
    const CursorState& cur = Cursor();
    const resmap::Cursor* shape = CursorShape(cur.shape);
    if (!withCursor || !cur.visible || cur.touched || !shape) return;
    for (int y = 0; y < shape->height; ++y)
        for (int x = 0; x < shape->width; ++x) {
            int sx = cur.x - shape->hotX + x, sy = cur.y - shape->hotY + y;
            if (sx < 0 || sx >= video::kWidth || sy < 0 || sy >= video::kHeight) continue;
            uint32_t& p = rgb[sy * video::kWidth + sx];
            switch (shape->pixels[size_t(y) * shape->width + x]) {
                case resmap::kBlack: p = 0; break;
                case resmap::kWhite: p = 0xFFFFFF; break;
                case resmap::kInvert: p ^= 0xFFFFFF; break;
                default: break;
            }
        }
}

void ForceRedraw() { Fr().force = true; }

void ShowNotice(const std::string& cp866, uint32_t ms) {
    Note().text = cp866;
    Note().endUs = NowUs() + uint64_t(ms) * 1000;
    ForceRedraw();
}

void EndNotice() {
    if (Note().text.empty()) return;
    Note().text.clear();
    ForceRedraw();
}

const std::string& NoticeText() {
    if (!Note().text.empty() && NowUs() >= Note().endUs) EndNotice();
    return Note().text;
}

uint64_t NoticeEndUs() { return NoticeText().empty() ? std::numeric_limits<uint64_t>::max() : Note().endUs; }

void ScreenshotKey() {
    const std::string name = SaveScreenshot();
    if (!name.empty()) ShowNotice(Words().ScreenshotSaved + name, 1200);
}

}  // namespace detail

using namespace detail;

void ShowBanner(const std::string& cp866, int top, int ink) {
    Band() = Banner{cp866, top, ink & 15};
    if (const resmap::Font* font = MapFont(0); font && !cp866.empty())
        TraceText(BannerBand(*font).left + font->width, top, ink & 15, cp866);
    ForceRedraw();
}

void HideBanner() {
    if (Band().text.empty()) return;
    Band() = Banner{};
    ForceRedraw();
}

namespace {
const PlatformWords* gWords = nullptr;
}  // namespace

const PlatformWords& FullPlatformWords() {
    static const PlatformWords full{
        .ScreenshotSaved = "Снимок экрана записан в "_cp,
        .WindowTitle = "Торвел",
        .TraceFile = "Файл записи",
        .TraceFileMade = "файл записи",
        .TraceFileKind = "файлом записи",
        .RecordingFile = "Файл записи ввода",
        .RecordingFileMade = "файл записи ввода",
        .RecordingFileKind = "файлом записи ввода",
        .IsALink = " является ссылкой",
        .IsNotAFile = " не является обычным файлом",
        .IsTheFile = " совпадает с файлом ",
        .IsAFileTheGameWrites = " совпадает с файлом, который пишет игра",
        .IsThereAndNot = " уже есть и не является ",
        .CannotCreate = "Не удалось создать ",
        .CannotWrite = "Не удалось записать ",
        .ScriptHead = "Файл ввода ",
        .ScriptNotAFile = " не является обычным файлом",
        .ScriptTooLarge = " слишком велик",
        .ScriptCannotOpen = "Не удалось открыть файл ввода ",
        .ScriptFaultHead = "Ошибка в файле ввода ",
        .CannotOpenWindow = "Не удалось открыть окно: ",
        .CannotReadResources = "Не удалось прочитать файл ресурсов ",
    };
    return full;
}

const PlatformWords& Words() { return gWords ? *gWords : FullPlatformWords(); }

void SetPlatformWords(const PlatformWords& words) { gWords = &words; }

// ---- Frames -----------------------------------------------------------------------------

void Present() { detail::PresentDrawn(); }

bool detail::PresentDrawn() {
    NoticeText();  // a notice whose time is up goes
    CursorState& cur = Cursor();
    const bool changed = TakeVideoDirty() || cur.dirty;
    cur.dirty = false;
    // Without an open window nothing is shown. A whole frame asked for waits
    // for the window; a backend with no player never opens one, and so owes
    // none.
    if (!Active().IsOpen()) return changed || (Fr().force && Active().LiveInput());
    if (!changed && !Fr().force) return false;
    static std::vector<uint32_t> frame(size_t(video::kWidth) * video::kHeight);
    ComposeFrame(frame.data(), true);
    if (!Fr().force && frame == Fr().last) return true;  // drawn, but nothing visible changed
    Fr().force = false;
    Fr().last = frame;
    Active().Show(frame.data(), video::RegisterToRgb(video::GetPalette()[16]));
    return true;
}

}  // namespace gr
