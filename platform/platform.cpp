// Start-up of the platform, its clock, and what is shown: frames composed from
// the visible page and the mouse cursor, and screenshots.

#ifndef __EMSCRIPTEN__
#include <png.h>
#endif
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/internal.h"
#include "platform/video.h"

namespace gr {
namespace detail {
namespace {

struct Clock {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    uint64_t virtualUs = 0;
};

// The function-local static is built on the first call, so in a run that is not headless time
// counts from the first use of the clock, or from the last ResetClock.
Clock& Clk() {
    static Clock c;
    return c;
}

struct Frames {
    std::vector<uint32_t> last;  // the frame on screen
    bool force = true;
};

Frames& Fr() {
    static Frames f;
    return f;
}

std::string gMapName = "TORVEL";

bool Equal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    // The loop stops at the end of the shorter string, so this is true only when both end
    // together: /NOVIDEO and /NOVIDEOS differ here.
    return *a == *b;
}

}  // namespace

Settings& Config() {
    static Settings s;
    return s;
}

uint64_t NowUs() {
    if (Config().headless) return Clk().virtualUs;
    // The start is taken before the clock is read: on the first call Clk()
    // sets it, and a reading taken before that would lie behind it.
    const std::chrono::steady_clock::time_point start = Clk().start;
    const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
    return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(now - start).count());
}

// The next multiple of kFrameUs strictly after now: a time of exactly 2 * kFrameUs gives 3 *
// kFrameUs. So WaitFrame moves the headless clock on even when it stands on a boundary.
uint64_t NextFrameUs() { return (NowUs() / kFrameUs + 1) * kFrameUs; }

void ResetClock() {
    Clk().start = std::chrono::steady_clock::now();
    Clk().virtualUs = 0;
}

// Returns once the deadline is reached, however much input comes before it. A headless run does
// not wait: the virtual clock jumps to the deadline, and max keeps a past deadline from turning it
// back.
void SleepUntil(uint64_t deadlineUs) {
    if (Config().headless) {
        Clk().virtualUs = std::max(Clk().virtualUs, deadlineUs);
        return;
    }
    // A wait may end early, so the time is read again on each turn. Inside the loop now is below
    // the deadline, so the unsigned subtraction cannot wrap.
    for (uint64_t now = NowUs(); now < deadlineUs; now = NowUs()) {
        if (backend::IsOpen()) {
            backend::WaitForInput(deadlineUs);
            backend::Pump();
        } else {
            std::this_thread::sleep_for(std::chrono::microseconds(deadlineUs - now));
        }
    }
}

// Waits at most once, so unlike SleepUntil it can return before the deadline, and it does not call
// Pump itself. Headless, the virtual clock still goes all the way to the deadline.
void SleepUntilInput(uint64_t deadlineUs) {
    if (Config().headless) {
        Clk().virtualUs = std::max(Clk().virtualUs, deadlineUs);
        return;
    }
    uint64_t now = NowUs();
    if (now >= deadlineUs) return;
    if (backend::IsOpen())
        backend::WaitForInput(deadlineUs);
    else
        std::this_thread::sleep_for(std::chrono::microseconds(deadlineUs - now));
}

// Gives the 16 drawing colours as 0x00RRGGBB. The registers' colours have red in the low byte, so
// red and blue change places: 0x00112233 becomes 0x00332211.
void FrameColours(uint32_t* colours) {
    const video::PaletteRegs pal = video::GetPalette();
    for (int i = 0; i < 16; ++i) {
        uint32_t c = video::RegisterToRgb(pal[size_t(i)]);  // 0x00BBGGRR
        colours[i] = ((c & 255) << 16) | (c & 0xFF00) | ((c >> 16) & 255);
    }
}

// Fills rgb, which must have room for kWidth * kHeight pixels: the page through the palette, then
// the cursor over it. The index buffer is static, so two calls must not run at the same time.
void ComposeFrame(uint32_t* rgb, bool withCursor) {
    static uint8_t idx[video::kWidth * video::kHeight];
    VisibleIndices(idx);
    uint32_t colours[16];
    FrameColours(colours);
    for (int i = 0; i < video::kWidth * video::kHeight; ++i) rgb[i] = colours[idx[i]];
    const CursorState& cur = Cursor();
    const resmap::Cursor* shape = CursorShape(cur.shape);
    if (!withCursor || !cur.visible || !shape) return;
    for (int y = 0; y < shape->height; ++y)
        for (int x = 0; x < shape->width; ++x) {
            // The hot spot, not the shape's corner, lies on the cursor's position: with cur.x 10
            // and hotX 3, column 0 lands on screen column 7.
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

}  // namespace detail

using namespace detail;

// ---- Start -----------------------------------------------------------------------------

namespace {

// A key "/NAME=value" with a value, the name matched without regard to case.
bool KeyWithValue(const std::string& arg, const char* name, std::string& value) {
    const size_t n = std::strlen(name);
    // An argument no longer than the name is refused and value left as it was, so a bare /PLAY=
    // counts among the game's arguments. With n = 6, /play=a.rec gives a.rec.
    if (arg.size() <= n || !Equal(arg.substr(0, n).c_str(), name)) return false;
    value = arg.substr(n);
    return true;
}

}  // namespace

bool IsPlatformKey(const std::string& arg) {
    std::string value;
    return Equal(arg.c_str(), "/NOVIDEO") || KeyWithValue(arg, "/PLAY=", value) ||
           KeyWithValue(arg, "/TRACE=", value) || KeyWithValue(arg, "/REC=", value);
}

// All arguments are sorted before a file is opened, because RecordToFile reads NowUs, whose clock
// depends on headless. A key given twice keeps its last value.
void ConfigureFromArgs(int argc, char** argv) {
    Settings& s = Config();
    s.headless = false;
    s.playFile.clear();
    std::string traceFile, recFile, gameArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!IsPlatformKey(a)) gameArgs += " " + a;
        if (Equal(a.c_str(), "/NOVIDEO")) {
            s.headless = true;
        } else if (!KeyWithValue(a, "/PLAY=", s.playFile) && !KeyWithValue(a, "/REC=", recFile)) {
            KeyWithValue(a, "/TRACE=", traceFile);
        }
    }
    if (!RecordToFile(recFile, gameArgs)) {
        std::printf("Не удалось создать файл записи ввода %s\n", recFile.c_str());
        std::fflush(stdout);
        dos::Exit(1);
    }
    if (!TraceToFile(traceFile)) {
        std::printf("Не удалось создать файл записи %s\n", traceFile.c_str());
        std::fflush(stdout);
        dos::Exit(1);
    }
    if (!s.playFile.empty()) {
        std::string text;
        const char* refusal = nullptr;
        switch (dos::ReadFile(s.playFile, kMaxScriptBytes, text)) {
            case dos::ReadResult::Read: break;
            case dos::ReadResult::NotAFile: refusal = "Файл ввода %s не является обычным файлом\n"; break;
            case dos::ReadResult::TooLarge: refusal = "Файл ввода %s слишком велик\n"; break;
            default: refusal = "Не удалось открыть файл ввода %s\n"; break;
        }
        // Each refusal text is a format with one %s for the file name; null means the file was
        // read.
        if (refusal) {
            std::printf(refusal, s.playFile.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
        std::vector<Record> recs;
        std::string err;
        if (!ParseScript(text, recs, err)) {
            std::printf("Ошибка в файле ввода %s: %s\n", s.playFile.c_str(), err.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
        StartScript(std::move(recs));
    }
}

bool DisplayAvailable() { return Config().headless || backend::Available(); }

bool Headless() { return Config().headless; }

void SetMapName(const std::string& name) { gMapName = name; }

void setPascalMem(uint16_t) {
    // The program's heap is the C++ free store; nothing to reserve.
}

// The map must be loaded before LoadCursor takes cursor 0 from it, and SetMapName affects only
// later calls of this. A window already open is kept, so a second call starts the screen afresh in
// it.
Handle InitGraph(int& driver, int, const std::string&) {
    driver = 3;
    LoadMapOrExit(gMapName + ".MAP");
    video::Reset();
    CursorState& c = Cursor();
    c.shape = LoadCursor(0);
    c.dirty = true;
    if (!Config().headless && !backend::IsOpen()) {
        std::string err;
        if (!backend::Open(err)) {
            std::printf("Не удалось открыть окно: %s\n", err.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
    }
    ForceRedraw();
    return CreateDC();
}

// ---- Frames ----------------------------------------------------------------------------

void Present() { detail::PresentDrawn(); }

// Returns whether anything was marked as changed, also when no window is open to show it. The
// force mark is dropped only when a frame goes to the backend, so a redraw asked for earlier is
// not lost.
bool detail::PresentDrawn() {
    CursorState& cur = Cursor();
    // TakeVideoDirty stands first so that short-circuiting cannot skip the call when the cursor or
    // force already asks for a frame.
    bool changed = TakeVideoDirty() || cur.dirty || Fr().force;
    cur.dirty = false;
    if (!changed || !backend::IsOpen()) return changed;
    static std::vector<uint32_t> frame(video::kWidth * video::kHeight);
    ComposeFrame(frame.data(), true);
    if (!Fr().force && frame == Fr().last) return true;  // drawn, but nothing visible changed
    Fr().force = false;
    Fr().last = frame;
    backend::Show(frame.data(), video::RegisterToRgb(video::GetPalette()[16]));
    return true;
}

void WaitFrame() {
    Present();
    SleepUntil(NextFrameUs());
}

#ifndef __EMSCRIPTEN__
namespace {

// Writes the 640 x 350 colour indices with the 16 colours as a palette PNG,
// four bits a pixel; libpng reports errors by a long jump, so nothing here
// needs destroying on the way out. Rows are stored unfiltered at a light
// compression: the game's flat areas pack well that way, and a screenshot
// costs about a millisecond.
bool WritePng(std::FILE* f, const uint8_t* idx, const uint32_t* colours) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Later libpng errors jump back to this setjmp, which then gives a nonzero value. A null info
    // is caught before setjmp runs, and png_destroy_write_struct accepts it.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, video::kWidth, video::kHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = png_color{png_byte(colours[i] >> 16), png_byte(colours[i] >> 8), png_byte(colours[i])};
    png_set_PLTE(png, info, palette, 16);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    uint8_t row[video::kWidth / 2];
    for (int y = 0; y < video::kHeight; ++y) {
        const uint8_t* in = idx + size_t(y) * video::kWidth;
        // Two pixels share a byte, the left one in the high half: indices 1 and 15 give 0x1F.
        for (int x = 0; x < video::kWidth / 2; ++x) row[x] = uint8_t(in[2 * x] << 4 | in[2 * x + 1]);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

#endif  // __EMSCRIPTEN__

std::string SaveScreenshot() {
#ifdef __EMSCRIPTEN__
    // The browser build has no libpng: the page takes its own screenshots.
    return "";
#else
    static uint8_t idx[video::kWidth * video::kHeight];
    VisibleIndices(idx);
    uint32_t colours[16];
    FrameColours(colours);
    std::string name;
    struct stat st;
    // The search starts at 1 on each call. The width in %03d is a minimum, so screen1000.png
    // follows screen999.png.
    for (int n = 1;; ++n) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "screen%03d.png", n);
        if (stat(buf, &st) != 0) {
            name = buf;
            break;
        }
    }
    std::FILE* f = std::fopen(name.c_str(), "wb");
    bool ok = f && WritePng(f, idx, colours);
    // Buffered bytes may be written only at fclose, so its failure counts as a failed screenshot
    // too.
    if (f && std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::fprintf(stderr, "Cannot write %s\n", name.c_str());
        return "";
    }
    return name;
#endif
}

}  // namespace gr
