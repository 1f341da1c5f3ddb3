/*
 * Drives the platform without a window, for code that plays the user's part and then looks at the
 * result. Reset comes first: it puts the headless backend in place and returns the screen context.
 * Keys, mouse events or a whole script then go into the same event queue and script player the
 * program uses, the clock is moved by hand, and the picture and trace are read back.
 */
#include <cstring>
#include <stdexcept>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace gr::testing {
namespace {

// Scan codes of the keys of a PC keyboard, for the characters they type:
// the Latin layout, then the Russian one on the same keys.
constexpr const char* kLatinLower = "1234567890-=qwertyuiop[]asdfghjkl;'`\\zxcvbnm,./ ";
constexpr const char* kLatinUpper = "!@#$%^&*()_+QWERTYUIOP{}ASDFGHJKL:\"~|ZXCVBNM<>? ";
// Runs parallel to kLatinLower, kLatinUpper and kRussian: one index means one key in all four, so
// a change to one table must be made in the others.
constexpr uint8_t kScans[] = {0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D,
                              0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x1B,
                              0x1E, 0x1F, 0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29,
                              0x2B, 0x2C, 0x2D, 0x2E, 0x2F, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x39};
// йцукенгшщзхъ on q..], фывапролджэ on a..', ё on `, ячсмитьбю on z...
constexpr char32_t kRussian[] = U"1234567890-=йцукенгшщзхъфывапролджэё\\ячсмитьбю. ";

uint8_t ScanFor(unsigned char ch) {
    switch (ch) {
        case '\r': return 0x1C;
        case 27: return 0x01;
        case 8: return 0x0E;
        case 9: return 0x0F;
        default: break;
    }
    if (ch < 0x80) {
        for (size_t i = 0; kLatinLower[i]; ++i)
            if (kLatinLower[i] == char(ch) || kLatinUpper[i] == char(ch)) return kScans[i];
        return 0;
    }
    // Capitals are folded to the small letters the table holds: 'Ф' (0x424) becomes 0x444, found
    // at index 24, scan code 0x1E. Ё lies outside the А-Я range and is folded by itself.
    char32_t u = cp866::ToUnicode(ch);
    if (u >= 0x410 && u <= 0x42F) u += 0x20;
    if (u == 0x401) u = 0x451;
    for (size_t i = 0; kRussian[i]; ++i)
        if (kRussian[i] == u && u >= 0x400) return kScans[i];
    return 0;
}

}  // namespace

// Replaces all settings, so ThrowOnExit, IdleWhenExhausted and SetFreeMemory have to be called
// after it. The backend is set before ResetClock, which acts on whichever one is active.
Handle Reset(const std::string& mapFile) {
    detail::Settings& s = detail::Config();
    s = detail::Settings{};
    detail::UseBackend(detail::HeadlessBackend());
    detail::Active().ResetClock();
    detail::ResetObjects();
    detail::ResetInput();
    detail::ResetTrace(true);
    detail::LoadMapOrExit(mapFile);
    video::Reset();
    detail::Cursor().shape = LoadCursor(0);
    detail::ForceRedraw();
    return CreateDC();
}

void ThrowOnExit(bool on) { detail::Config().exitThrows = on; }

void IdleWhenExhausted(bool on) {
    detail::Config().whenExhausted = on ? detail::Exhausted::Idle : detail::Exhausted::Exit;
}

void PushKey(uint16_t code) {
    TEvent e;
    e.What = evKeyDown;
    e.Keys = code;
    e.Where = MousePT;
    e.Times = 1;
    detail::QueueEventRaw(e);
}

// Takes CP866, one byte a character. 'A' gives 0x1E41; a character on no key gets scan code 0.
void PushText(const std::string& text) {
    for (unsigned char ch : text) PushKey(uint16_t(ScanFor(ch) << 8 | ch));
}

void PushMouse(uint16_t what, int x, int y) {
    // Moved first, since the event takes its place from MousePT.
    detail::MoveCursor(x, y);
    TEvent e;
    e.What = what;
    e.Where = MousePT;
    e.Times = (what == evLMouseDbClk || what == evRMouseDbClk || what == evMMouseDbClk) ? 2 : 1;
    detail::QueueEventRaw(e);
}

void MouseButton(int button, bool down) { detail::QueueMouseButton(button, down); }

void LoadScript(const std::string& text) {
    std::vector<detail::Record> recs;
    std::string err;
    // A faulty script throws here instead of ending the program, and nothing of it is started.
    if (!detail::ParseScript(text, recs, err)) throw std::invalid_argument(err);
    detail::StartScript(std::move(recs));
}

size_t QueuedEvents() { return detail::QueuedEvents(); }

uint64_t NowMs() { return detail::NowUs() / 1000; }

// Widened before multiplying: in 32 bits the product would wrap above 4294967 ms.
void AdvanceClock(uint32_t ms) { detail::Active().SleepUntil(detail::NowUs() + uint64_t(ms) * 1000); }

std::vector<uint8_t> ScreenRgb(bool withCursor) {
    std::vector<uint32_t> frame(size_t(video::kWidth) * video::kHeight);
    detail::ComposeFrame(frame.data(), withCursor);
    std::vector<uint8_t> out(frame.size() * 3);
    // Each 0xRRGGBB pixel becomes three bytes, red first: 0xAA5500 gives AA 55 00.
    for (size_t i = 0; i < frame.size(); ++i) {
        out[i * 3] = uint8_t(frame[i] >> 16);
        out[i * 3 + 1] = uint8_t(frame[i] >> 8);
        out[i * 3 + 2] = uint8_t(frame[i]);
    }
    return out;
}

const std::vector<TraceEntry>& Trace() { return detail::TraceEntries(); }

void ClearTrace() { detail::TraceEntries().clear(); }

void SetFreeMemory(uint64_t bytes) {
    detail::Config().haveFreeMemory = true;
    detail::Config().freeMemory = bytes;
}

}  // namespace gr::testing
