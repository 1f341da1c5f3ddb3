// The page in a web browser: the canvas, the keyboard, the mouse and touch,
// and the PC speaker as a WebAudio square wave. Compiled into the browser
// build (web/) in place of sdl_backend.cpp; the native builds do not compile
// it (cmake/layers.cmake).
//
// The visible page goes onto the 640 x 350 canvas #screen as it is; the page
// around it (web/index.html) scales the canvas to 4:3 without smoothing and
// paints the border colour. Mouse and touch positions are mapped back from
// the canvas's size on the page; a touch is the left button, down while the
// finger is on the glass, so a tap is a click where the finger touched (see
// Finger), and the game's arrow is not drawn under a finger. The browser's
// pointer cannot be moved: Warp does nothing.
//
// Keys: the DOM's `code` gives the BIOS scan code, its `key` the character
// typed in any keyboard layout, converted to CP866. A phone's on-screen
// keyboard and an input method type into the page's text field instead
// (torv_web_text): their key events (key code 229) are not the game's.
//
// Waiting gives the browser back its thread (ASYNCIFY): the game's loops stay
// as they are, and an input event ends the wait early.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/cp866.h"
#include "platform/internal.h"
#include "platform/video.h"

// ---- The page's side ----------------------------------------------------------------
// JavaScript, kept out of the C++ formatter's reach.
// clang-format off

// Sleeps for ms milliseconds or until Module.torvWake is called.
EM_ASYNC_JS(void, torv_js_wait, (int ms), {
    await new Promise(function(resolve) {
        var timer = 0;
        var done = function() {
            clearTimeout(timer);
            if (Module["torvWake"] === done) Module["torvWake"] = null;
            resolve();
        };
        timer = setTimeout(done, ms);
        Module["torvWake"] = done;
    });
});

EM_JS(void, torv_js_wake, (), {
    if (Module["torvWake"]) Module["torvWake"]();
});

// rgba: 640 x 350 pixels, 4 bytes each; border: 0x00BBGGRR.
EM_JS(void, torv_js_show, (const uint8_t* rgba, int w, int h, uint32_t border), {
    var canvas = Module["canvas"];
    if (!canvas) return;
    if (!Module["torvFirstFrame"]) Module["torvFirstFrame"] = performance.now();
    if (!Module["torvContext"]) Module["torvContext"] = canvas.getContext("2d", {alpha: false});
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    Module["torvContext"].putImageData(new ImageData(pixels, w, h), 0, 0);
    var css = "rgb(" + (border & 255) + "," + ((border >> 8) & 255) + "," + ((border >> 16) & 255) + ")";
    if (Module["torvBorder"] !== css) {
        Module["torvBorder"] = css;
        if (Module["onBorder"]) Module["onBorder"](css);
    }
});

// The speaker: one square-wave oscillator, its gain 0 in silence. The page
// may only start sound after a gesture; an AudioContext made before one is
// resumed by the page at the next click or key (Module.torvAudio).
EM_JS(void, torv_js_tone, (int hz), {
    var a = Module["torvAudio"];
    if (!a) {
        if (hz <= 0) return;
        var Ctx = window.AudioContext || window.webkitAudioContext;
        if (!Ctx) return;
        a = {ctx: new Ctx()};
        a.osc = a.ctx.createOscillator();
        a.osc.type = "square";
        a.gain = a.ctx.createGain();
        a.gain.gain.value = 0;
        a.osc.connect(a.gain);
        a.gain.connect(a.ctx.destination);
        a.osc.start();
        Module["torvAudio"] = a;
    }
    var t = a.ctx.currentTime;
    if (hz > 0) a.osc.frequency.setValueAtTime(hz, t);
    a.gain.gain.setValueAtTime(hz > 0 ? 0.06 : 0, t);
});

// clang-format on

// ---- The game's side ----------------------------------------------------------------

namespace gr::detail::window {
namespace {

constexpr const char* kCanvas = "#screen";

bool gOpen = false;
uint8_t gRgba[video::kWidth * video::kHeight * 4];

// A point on the canvas (CSS pixels from its top-left corner) on the page.
void MapPoint(double cx, double cy, int& x, int& y) {
    double w = 0, h = 0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    if (w < 1 || h < 1) w = video::kWidth, h = video::kHeight;
    x = std::clamp(int(std::floor(cx * video::kWidth / w)), 0, video::kWidth - 1);
    y = std::clamp(int(std::floor(cy * video::kHeight / h)), 0, video::kHeight - 1);
}

// How a key is reported: the BIOS scan code, and whether it types.
struct KeyInfo {
    uint8_t scan;
    uint8_t ch;  // the character when it does not type (Enter, Esc, ...)
    bool types;  // the character comes from the DOM's key
};

struct CodeKey {
    const char* code;
    KeyInfo key;
};

constexpr CodeKey kKeys[] = {
    {"Escape", {0x01, 27, false}},
    {"Backspace", {0x0E, 8, false}},
    {"Tab", {0x0F, 9, false}},
    {"Enter", {0x1C, 13, false}},
    {"NumpadEnter", {0x1C, 13, false}},
    {"Minus", {0x0C, 0, true}},
    {"Equal", {0x0D, 0, true}},
    {"BracketLeft", {0x1A, 0, true}},
    {"BracketRight", {0x1B, 0, true}},
    {"Semicolon", {0x27, 0, true}},
    {"Quote", {0x28, 0, true}},
    {"Backquote", {0x29, 0, true}},
    {"Backslash", {0x2B, 0, true}},
    {"IntlBackslash", {0x56, 0, true}},
    {"Comma", {0x33, 0, true}},
    {"Period", {0x34, 0, true}},
    {"Slash", {0x35, 0, true}},
    {"Space", {0x39, ' ', true}},
    {"Home", {0x47, 0, false}},
    {"ArrowUp", {0x48, 0, false}},
    {"PageUp", {0x49, 0, false}},
    {"ArrowLeft", {0x4B, 0, false}},
    {"ArrowRight", {0x4D, 0, false}},
    {"End", {0x4F, 0, false}},
    {"ArrowDown", {0x50, 0, false}},
    {"PageDown", {0x51, 0, false}},
    {"Insert", {0x52, 0, false}},
    {"Delete", {0x53, 0, false}},
    // The keypad: its digits type with Num Lock on and move without it.
    {"NumpadMultiply", {0x37, '*', true}},
    {"NumpadSubtract", {0x4A, '-', true}},
    {"NumpadAdd", {0x4E, '+', true}},
    {"NumpadDivide", {0x35, '/', true}},
    {"Numpad7", {0x47, 0, true}},
    {"Numpad8", {0x48, 0, true}},
    {"Numpad9", {0x49, 0, true}},
    {"Numpad4", {0x4B, 0, true}},
    {"Numpad5", {0x4C, 0, true}},
    {"Numpad6", {0x4D, 0, true}},
    {"Numpad1", {0x4F, 0, true}},
    {"Numpad2", {0x50, 0, true}},
    {"Numpad3", {0x51, 0, true}},
    {"Numpad0", {0x52, 0, true}},
    {"NumpadDecimal", {0x53, 0, true}},
};

constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                  0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// F11 and F12 stay the browser's (its full screen, its tools).
bool Lookup(std::string_view code, KeyInfo& k, bool& function) {
    function = false;
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') {
        k = {kLetters[code[3] - 'A'], 0, true};
        return true;
    }
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') {
        k = {uint8_t(code[5] == '0' ? 0x0B : 0x02 + (code[5] - '1')), 0, true};
        return true;
    }
    if ((code.size() == 2 || code.size() == 3) && code[0] == 'F') {
        const int n = std::atoi(std::string(code.substr(1)).c_str());
        if (n < 1 || n > 10) return false;
        k = {uint8_t(0x3B + n - 1), 0, false};
        function = true;
        return true;
    }
    for (const CodeKey& c : kKeys)
        if (code == c.code) {
            k = c.key;
            return true;
        }
    return false;
}

// The DOM's key when it is one character: what the key typed.
bool OneCharacter(const char* key) {
    std::string_view s(key);
    if (s.empty()) return false;
    std::size_t i = 0;
    cp866::DecodeUtf8(s, i);
    return i == s.size();
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    if (e->metaKey) return EM_FALSE;  // the system's and the browser's shortcuts
    // A key an input method or an on-screen keyboard is working with: what it
    // types comes as the text field's text.
    if (e->keyCode == 229) return EM_FALSE;
    // On-screen keyboards name no key for Enter, Backspace and the like: their
    // key stands in, spelt as the code would be.
    const std::string_view code(*e->code ? e->code : e->key);
    if (code == "Enter" && e->altKey) {
        // clang-format off
        EM_ASM({ if (Module["toggleFullscreen"]) Module["toggleFullscreen"](); });
        // clang-format on
        return EM_TRUE;
    }
    KeyInfo k;
    bool function = false;
    const bool known = Lookup(code, k, function);
    if (!LiveInputEnabled()) return known ? EM_TRUE : EM_FALSE;
    if (!known) {
        // A key the table does not know that types a character all the same.
        if (!OneCharacter(e->key) || e->ctrlKey || e->altKey) return EM_FALSE;
        TextInserted(e->key);
        torv_js_wake();
        return EM_TRUE;
    }
    if (function) {
        // Shift, Ctrl and Alt give the function keys codes of their own.
        if (e->altKey)
            k.scan = uint8_t(k.scan + 0x2D);
        else if (e->ctrlKey)
            k.scan = uint8_t(k.scan + 0x23);
        else if (e->shiftKey)
            k.scan = uint8_t(k.scan + 0x19);
    }
    if (k.types && (e->ctrlKey || e->altKey)) {
        // Ctrl with a letter types a control character; Alt types nothing.
        uint8_t ch = 0;
        if (e->ctrlKey && !e->altKey && code.size() == 4 && code.substr(0, 3) == "Key")
            ch = uint8_t(1 + (code[3] - 'A'));
        KeyStruck(k.scan, ch);
    } else if (k.types && OneCharacter(e->key)) {
        KeyTyping(k.scan, k.ch);
        TextTyped(e->key);
    } else {
        KeyStruck(k.scan, k.types ? 0 : k.ch);
    }
    torv_js_wake();
    return EM_TRUE;
}

// The finger that is the mouse. A tap is the left button pressed and
// released where the finger first touched: the point a finger gives drifts
// by some pixels as it rolls on the glass and lifts, more than a row of a
// list is high on a phone (10 CSS pixels), and the press may wait for the
// game while the finger moves on. Only a finger that goes further than the
// slop from where it touched moves the pointer, and from then on with it.
struct Finger {
    int id = -1;  // -1: none
    double x = 0, y = 0;
    bool moved = false;
};
Finger gFinger;
constexpr double kTapSlop = 16;  // CSS pixels

void Pointer(double cx, double cy) {
    int x, y;
    MapPoint(cx, cy, x, y);
    LiveMouseMove(x, y);
}

void Button(int button, bool down) {
    if (LiveInputEnabled()) QueueMouseButton(button, down);
    torv_js_wake();
}

// Under a finger the game's arrow would only hide what it points at: a touch
// takes it away, and the mouse's next move brings it back.
void ArrowShown(bool shown) {
    CursorState& c = Cursor();
    if (c.touched != shown) return;
    c.touched = !shown;
    c.dirty = true;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) ArrowShown(true);
    Pointer(e->targetX, e->targetY);
    const int b = e->button == 0 ? 0 : e->button == 2 ? 1 : e->button == 1 ? 2 : -1;
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE || b < 0) {
        torv_js_wake();
        return EM_FALSE;
    }
    Button(b, type == EMSCRIPTEN_EVENT_MOUSEDOWN);
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            if (gFinger.id >= 0) continue;
            gFinger = Finger{t.identifier, double(t.targetX), double(t.targetY), false};
            ArrowShown(false);
            Pointer(t.targetX, t.targetY);
            Button(0, true);
            continue;
        }
        if (t.identifier != gFinger.id) continue;
        gFinger.moved = gFinger.moved || std::hypot(t.targetX - gFinger.x, t.targetY - gFinger.y) > kTapSlop;
        if (gFinger.moved) Pointer(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            torv_js_wake();
        } else {
            gFinger.id = -1;
            Button(0, false);
        }
    }
    return EM_TRUE;  // no mouse events made up from the touch as well
}

}  // namespace

// Text from the page's own text field (a phone's on-screen keyboard types
// there without key events that name the character, an input method
// composes there), whatever key came before it.
extern "C" EMSCRIPTEN_KEEPALIVE void torv_web_text(const char* utf8) {
    if (gOpen && LiveInputEnabled()) TextInserted(utf8);
    torv_js_wake();
}

bool Available() { return true; }

bool Open(std::string&) {
    if (gOpen) return true;
    const char* win = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(win, nullptr, EM_FALSE, OnKeyDown);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mouseup_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, OnMouse);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, OnTouch);
    gOpen = true;
    ForceRedraw();
    return true;
}

bool IsOpen() { return gOpen; }

void Close() {
    if (!gOpen) return;
    emscripten_html5_remove_all_event_listeners();
    torv_js_tone(0);
    gOpen = false;
}

void Show(const uint32_t* frame, uint32_t border) {
    if (!gOpen) return;
    for (int i = 0; i < video::kWidth * video::kHeight; ++i) {
        const uint32_t p = frame[i];  // 0x00RRGGBB
        uint8_t* o = gRgba + size_t(i) * 4;
        o[0] = uint8_t(p >> 16);
        o[1] = uint8_t(p >> 8);
        o[2] = uint8_t(p);
        o[3] = 255;
    }
    torv_js_show(gRgba, video::kWidth, video::kHeight, border);
}

void Pump() {
    if (gOpen) TypingTimeout();
}

void WaitForInput(uint64_t deadlineUs) {
    uint64_t now = NowUs();
    if (now >= deadlineUs || !gOpen) return;
    torv_js_wait(int((deadlineUs - now + 999) / 1000));
}

void Warp(int, int) {}

void Tone(int hz) { torv_js_tone(hz); }

}  // namespace gr::detail::window
