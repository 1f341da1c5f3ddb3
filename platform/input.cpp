// The event queue (mouse events first, then keys), the mouse cursor and its
// confinement, double clicks, the keyboard buffer, and the scripted input of
// /PLAY.
//
// Scripted input: each record becomes due Pause milliseconds after the
// previous record took effect (the first: after the start), and takes effect
// at the first request for input (GetEvent, KeyPressed, ReadKey) made once it
// is due. One request delivers at most one event; screenshot records (1000)
// and plain cursor moves (event 0) are handled on the way and let the next due
// record follow in the same request. While a script plays, the window's own
// mouse and keys are ignored; when it is used up they take over, or, under
// /NOVIDEO, the first request that finds nothing to deliver ends the program
// with exit code 3.

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <string_view>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "platform/process.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace gr {

Point MousePT;

namespace detail {
namespace {

constexpr size_t kMouseQueue = 16;  // the mouse driver's queue
constexpr size_t kKeyBuffer = 15;   // the BIOS keyboard buffer
constexpr uint64_t kDoubleClickUs = 400000;
constexpr int kDoubleClickPx = 4;  // how far from the first press the second may be
constexpr uint64_t kTextWaitUs = 40000;
constexpr uint64_t kRestUs = 1000000;  // the longest sleep of a window waiting for input

struct Input {
    std::deque<TEvent> mouse, keys;
    std::vector<Record> script;
    size_t next = 0;
    bool scriptActive = false;
    uint64_t lastEffectUs = 0;
    bool held = false;  // a typing key waiting for its text
    uint8_t heldScan = 0, heldChar = 0;
    uint64_t heldUs = 0;
    bool dropText = false;
    bool pressed[3] = {false, false, false};
    uint64_t pressUs[3] = {0, 0, 0};
    Point pressAt[3];
    CursorState cursor;
};

Input& In() {
    static Input in;
    return in;
}

bool ScriptPending() {
    const Input& in = In();
    return in.scriptActive && in.next < in.script.size();
}

uint64_t NextDueUs() {
    const Input& in = In();
    return in.lastEffectUs + uint64_t(std::max(0, in.script[in.next].pause)) * 1000;
}

// No input can ever come: no player at the backend, and the script (if
// any) used up.
bool InputOver() { return !Active().LiveInput() && !ScriptPending(); }

// Takes the script's next record, as taking effect at effectUs: the cursor
// goes where it says, and a screenshot record takes its screenshot. The
// record is left for the caller to deliver.
Record TakeRecord(uint64_t effectUs) {
    Input& in = In();
    const Record r = in.script[in.next++];
    in.lastEffectUs = effectUs;
    if (r.x >= 0 || r.y >= 0) MoveCursor(r.x >= 0 ? r.x : in.cursor.x, r.y >= 0 ? r.y : in.cursor.y);
    if (r.event == 1000) SaveScreenshot();
    return r;
}

// A script played to its end is over.
void EndScriptIfDone() {
    Input& in = In();
    if (in.scriptActive && in.next >= in.script.size()) in.scriptActive = false;
}

void DeliverDueRecords() {
    Input& in = In();
    while (ScriptPending() && NowUs() >= NextDueUs()) {
        const Record r = TakeRecord(NowUs());
        if (r.event == 0 || r.event == 1000) continue;
        TEvent e;
        e.What = uint16_t(r.event);
        e.Keys = uint16_t(r.key);
        e.Where = MousePT;
        e.Times = 1;
        if (e.What == evKeyDown)
            in.keys.push_back(e);
        else
            in.mouse.push_back(e);
        break;
    }
    EndScriptIfDone();
}

// Everything an input request does before looking at the queue.
void Request() {
    Active().Pump();
    DeliverDueRecords();
}

// The end of all input under /NOVIDEO.
void InputExhausted(bool canIdle) {
    if (canIdle && Config().whenExhausted == Exhausted::Idle) return;
    dos::Exit(3);
}

// Nothing to take: show the frame and sleep until input or the next frame.
// A window whose caller drew nothing since the last look is only waiting for
// the player: then (with mayRest) it sleeps until input or up to a second, so
// that a game standing still wakes about once a second, not every frame. A
// backend with no player (the virtual clock of /NOVIDEO) has nothing to wait
// for but the script: it goes straight to the script's next record, so that
// a pause of weeks passes in one step rather than a frame at a time.
void Idle(bool mayRest = false) {
    const bool drawn = PresentDrawn();
    uint64_t deadline = NextFrameUs();
    if (mayRest && !drawn) {
        if (Active().LiveInput())
            deadline = NowUs() + kRestUs;
        else if (ScriptPending())
            deadline = NextDueUs();
    }
    deadline = std::min(deadline, NoticeEndUs());  // a notice goes on time
    if (ScriptPending()) deadline = std::min(deadline, NextDueUs());
    Active().SleepUntilInput(deadline);
}

void Enqueue(std::deque<TEvent>& q, const TEvent& e, size_t limit) {
    if (q.size() < limit) q.push_back(e);
}

}  // namespace

CursorState& Cursor() { return In().cursor; }

void ResetInput() {
    Input& in = In();
    in = Input{};
    MousePT = Point{in.cursor.x, in.cursor.y};
}

void MoveCursor(int x, int y) {
    CursorState& c = In().cursor;
    const int left = std::max<int>(0, c.clip.left), top = std::max<int>(0, c.clip.top);
    const int right = std::min<int>(video::kWidth, c.clip.right) - 1;
    const int bottom = std::min<int>(video::kHeight, c.clip.bottom) - 1;
    x = std::max(left, std::min(x, right));
    y = std::max(top, std::min(y, bottom));
    if (x != c.x || y != c.y) c.dirty = true;
    c.x = x;
    c.y = y;
    MousePT = Point{x, y};
}

bool LiveInputEnabled() { return Active().LiveInput() && !In().scriptActive; }

void LiveMouseMove(int x, int y) {
    if (!LiveInputEnabled()) return;
    Input& in = In();
    const int oldX = in.cursor.x, oldY = in.cursor.y;
    MoveCursor(x, y);
    if (in.cursor.x == oldX && in.cursor.y == oldY) return;
    TEvent e;
    e.What = evMouseMove;
    e.Where = MousePT;
    RecordLive(e);
    // A burst of movements between two looks at the queue is one movement.
    if (!in.mouse.empty() && in.mouse.back().What == evMouseMove)
        in.mouse.back() = e;
    else
        Enqueue(in.mouse, e, kMouseQueue);
}

void QueueMouseButton(int button, bool down) {
    if (button < 0 || button > 2) return;
    Input& in = In();
    TEvent e;
    e.Where = MousePT;
    const uint16_t base = uint16_t(evLMouseDown + 3 * button);
    if (down) {
        EndNotice();
        const uint64_t now = NowUs();
        // A second press soon after the first and where it was; a quick
        // click somewhere else (the bank's icon, then its deposit's) is a
        // click of its own.
        const Point& first = in.pressAt[button];
        const bool near =
            std::abs(MousePT.x - first.x) <= kDoubleClickPx && std::abs(MousePT.y - first.y) <= kDoubleClickPx;
        if (in.pressed[button] && now - in.pressUs[button] <= kDoubleClickUs && near) {
            e.What = uint16_t(base + 2);
            e.Times = 2;
            in.pressed[button] = false;
        } else {
            e.What = base;
            e.Times = 1;
            in.pressed[button] = true;
            in.pressUs[button] = now;
            in.pressAt[button] = MousePT;
        }
    } else {
        e.What = uint16_t(base + 1);
    }
    RecordLive(e);
    Enqueue(in.mouse, e, kMouseQueue);
}

void QueueKey(uint16_t code) {
    TEvent e;
    e.What = evKeyDown;
    e.Keys = code;
    e.Where = MousePT;
    e.Times = 1;
    RecordLive(e);
    Enqueue(In().keys, e, kKeyBuffer);
}

namespace {

void ReleaseHeld() {
    Input& in = In();
    if (!in.held) return;
    in.held = false;
    QueueKey(uint16_t(in.heldScan << 8 | in.heldChar));
}

}  // namespace

void KeyStruck(uint8_t scan, uint8_t ch) {
    ReleaseHeld();
    EndNotice();
    In().dropText = true;
    QueueKey(uint16_t(scan << 8 | ch));
}

void KeyTyping(uint8_t scan, uint8_t ch) {
    ReleaseHeld();
    EndNotice();
    Input& in = In();
    in.dropText = false;
    in.held = true;
    in.heldScan = scan;
    in.heldChar = ch;
    in.heldUs = NowUs();
}

void KeyNotTyping() {
    ReleaseHeld();
    In().dropText = true;
}

namespace {

// Each character of the text: the first one the held key's, if a key is
// held; the others keys of their own (a control character is none).
void QueueText(std::string_view s) {
    Input& in = In();
    for (size_t i = 0; i < s.size();) {
        int b = cp866::FromUnicode(cp866::DecodeUtf8(s, i));
        if (in.held) {
            in.held = false;  // characters CP866 lacks leave the key without one
            QueueKey(uint16_t(in.heldScan << 8 | (b > 0 ? b : 0)));
        } else if (b >= 0x20 && b != 0x7F) {
            QueueKey(uint16_t(b));
        }
    }
}

}  // namespace

void TextTyped(const char* utf8) {
    if (!In().dropText) QueueText(utf8);
}

void TextInserted(const char* utf8) {
    ReleaseHeld();
    QueueText(utf8);
}

void TypingTimeout() {
    if (In().held && NowUs() - In().heldUs >= kTextWaitUs) ReleaseHeld();
}

uint64_t TypingDeadline() { return In().held ? In().heldUs + kTextWaitUs : UINT64_MAX; }

void QueueEventRaw(const TEvent& e) {
    Input& in = In();
    (e.What == evKeyDown ? in.keys : in.mouse).push_back(e);
}

size_t QueuedEvents() { return In().mouse.size() + In().keys.size(); }

bool ParseScript(const std::string& text, std::vector<Record>& out, std::string& err) {
    out.clear();
    size_t pos = text.find('\n');
    int lineNo = 1;
    while (pos != std::string::npos && pos < text.size()) {
        ++pos;
        ++lineNo;
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end;
        const char* p = line.c_str();
        long v[5];
        int n = 0;
        while (n < 5) {
            while (*p == ' ' || *p == '\t' || *p == '\r') ++p;
            if (!(std::isdigit(static_cast<unsigned char>(*p)) ||
                  ((*p == '-' || *p == '+') && std::isdigit(static_cast<unsigned char>(p[1])))))
                break;
            char* after;
            long x = std::strtol(p, &after, 10);
            if (*after != 0 && *after != ' ' && *after != '\t' && *after != '\r') break;  // not a number
            v[n++] = x;
            p = after;
        }
        if (n == 0 && line.find_first_not_of(" \t\r") == std::string::npos) continue;  // blank line
        if (n < 4) {
            err = "line " + std::to_string(lineNo) + ": X Y Event Pause expected";
            return false;
        }
        // Values beyond the range of an int are held at its ends (a pause of
        // 2^31 ms or more waits the longest pause, never none).
        auto held = [](long x) { return int(std::clamp(x, long(INT_MIN), long(INT_MAX))); };
        Record r{held(v[0]), held(v[1]), held(v[2]), held(std::max(0L, v[3])), n > 4 ? int(v[4] & 0xFFFF) : 0, lineNo};
        out.push_back(r);
    }
    return true;
}

void StartScript(std::vector<Record> records) {
    Input& in = In();
    in.script = std::move(records);
    in.next = 0;
    in.scriptActive = true;
    in.lastEffectUs = NowUs();
}

}  // namespace detail

using namespace detail;

// ---- Cursor ------------------------------------------------------------------------------

void ShowCursor(bool on) {
    CursorState& c = Cursor();
    if (c.visible != on) c.dirty = true;
    c.visible = on;
}

void SetCursor(Handle cursor) {
    CursorState& c = Cursor();
    if (!CursorShape(cursor)) return;
    if (c.shape != cursor || !c.visible) c.dirty = true;
    c.shape = cursor;
    c.visible = true;
}

void ClipCursor(const Rect* r) {
    CursorState& c = Cursor();
    if (r)
        c.clip = *r;
    else
        c.clip = Rect{0, 0, video::kWidth, video::kHeight};
    MoveCursor(c.x, c.y);
}

void SetCursorPos(int x, int y) {
    MoveCursor(x, y);
    if (LiveInputEnabled()) Active().Warp(Cursor().x, Cursor().y);
}

void GetCursorPos(Point& p) { p = Point{Cursor().x, Cursor().y}; }

// ---- Events ------------------------------------------------------------------------------

void GetEvent(TEvent& e) {
    Input& in = In();
    Request();
    if (!in.mouse.empty()) {
        e = in.mouse.front();
        in.mouse.pop_front();
        return;
    }
    if (!in.keys.empty()) {
        e = in.keys.front();
        in.keys.pop_front();
        return;
    }
    e = TEvent{};
    if (InputOver()) InputExhausted(true);
    Idle(true);
}

namespace {

// A key, or a press of a button (double clicks included).
bool IsPress(uint16_t what) {
    return what == evKeyDown || what == evLMouseDown || what == evLMouseDbClk || what == evRMouseDown ||
           what == evRMouseDbClk || what == evMMouseDown || what == evMMouseDbClk;
}

// A key whose character is one that types: not Enter, Esc, Backspace, Tab,
// nor a cursor, editing or function key (those bring no character or a
// control character).
bool Types(uint16_t what, uint16_t keys) {
    const uint8_t c = uint8_t(keys & 0xFF);
    return what == evKeyDown && c >= 0x20 && c != 0x7F;
}

bool Passing(const Record& r) {
    return r.event == 0 || r.event == evLMouseUp || r.event == evRMouseUp || r.event == evMMouseUp;
}

// The script's records made since the mark and before now, taken with no
// effect up to the first press (atPress) or all of them. A record taken
// here takes effect now, so the record after it with no pause counts as
// made after this look. A release or a plain cursor move made before the
// mark asks nothing of the game: it is taken on the way, as if when it came
// due, so that it holds nothing back (a click whose release came with its
// press). With atPress, a key that types stays, and ends the taking as a
// press, whether made since the mark or before it.
bool TakeScriptSince(const InputMark& mark, bool atPress) {
    Input& in = In();
    bool pressed = false;
    while (!(pressed && atPress) && ScriptPending()) {
        const Record& r = in.script[in.next];
        const uint64_t due = NextDueUs();
        const bool made = due > mark.us && due < NowUs();
        const bool before = due <= mark.us;
        if (atPress && (made || before) && Types(uint16_t(r.event), uint16_t(r.key))) return true;
        if (!made && !(before && Passing(r))) break;
        pressed = IsPress(uint16_t(TakeRecord(made ? NowUs() : due).event)) || pressed;
    }
    EndScriptIfDone();
    return pressed;
}

}  // namespace

InputMark MarkInput() {
    Active().Pump();
    const Input& in = In();
    return InputMark{NowUs(), uint32_t(in.mouse.size()), uint32_t(in.keys.size())};
}

void DropInputSince(const InputMark& mark) {
    Input& in = In();
    Active().Pump();
    in.mouse.resize(std::min<size_t>(in.mouse.size(), mark.mouse));
    in.keys.resize(std::min<size_t>(in.keys.size(), mark.keys));
    TakeScriptSince(mark, false);
}

bool PressEndsWait(const InputMark& mark) {
    Input& in = In();
    Active().Pump();
    // A character typed before the wait began, still waiting for the game.
    const size_t ahead = std::min<size_t>(in.keys.size(), mark.keys);
    for (size_t i = 0; i < ahead; ++i)
        if (Types(in.keys[i].What, in.keys[i].Keys)) return true;
    // In each queue, the events since the mark up to its first press go; so
    // does that press unless it types.
    bool pressed = false;
    for (std::deque<TEvent>* q : {&in.mouse, &in.keys}) {
        const auto since = q->begin() + long(std::min<size_t>(q->size(), q == &in.mouse ? mark.mouse : mark.keys));
        auto kept = std::find_if(since, q->end(), [](const TEvent& e) { return IsPress(e.What); });
        if (kept != q->end()) {
            pressed = true;
            if (!Types(kept->What, kept->Keys)) ++kept;
        }
        q->erase(since, kept);
    }
    return pressed || TakeScriptSince(mark, true);
}

bool WaitForClick(int ms) {
    Input& in = In();
    const uint64_t end = NowUs() + uint64_t(std::max(0, ms)) * 1000;
    for (;;) {
        Request();
        const auto press = std::find_if(in.mouse.begin(), in.mouse.end(),
                                        [](const TEvent& e) { return e.What != evKeyDown && IsPress(e.What); });
        if (press != in.mouse.end()) {
            in.mouse.erase(in.mouse.begin(), press + 1);
            return true;
        }
        if (NowUs() >= end) return false;
        Present();
        Active().SleepUntilInput(end);
    }
}

}  // namespace gr

namespace dos {

using namespace gr::detail;

bool KeyPressed() {
    Input& in = In();
    Request();
    if (!in.keys.empty()) return true;
    // No key: sleep a little, so that a loop waiting for one does not spin
    // (mouse events stay queued for GetEvent).
    if (in.mouse.empty() && InputOver()) InputExhausted(true);
    Idle();
    return false;
}

bool KeyWaiting() {
    Request();
    return !In().keys.empty();
}

uint16_t ReadKey() {
    Input& in = In();
    for (;;) {
        Request();
        if (!in.keys.empty()) {
            uint16_t k = in.keys.front().Keys;
            in.keys.pop_front();
            return k;
        }
        if (InputOver()) InputExhausted(false);
        Idle();
    }
}

void FlushKeys() {
    Active().Pump();
    In().keys.clear();
}

}  // namespace dos
