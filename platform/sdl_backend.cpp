// The window, the keyboard and mouse, and the PC speaker, through SDL2.
//
// The visible page (640 x 350) is shown in 4:3 proportions, as a monitor
// showed it, scaled without smoothing into the largest 640 x 480 multiple that
// fits the desktop; a resized window letterboxes it. Mouse positions are
// mapped back to the page. The desktop pointer is hidden over the window (the
// game draws its own cursor) and never grabbed.
//
// Keys: each press becomes one key event with the BIOS key code, the scan
// code of the key in the high byte and, for keys that type, the character
// typed (taken from the desktop's text input, so any keyboard layout works,
// converted to CP866) in the low byte.

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/cp866.h"
#include "platform/internal.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace gr::detail::window {
namespace {

// SDL is loaded when a window or sound is first wanted, its functions taken
// from the library by name: a run that needs neither (headless, the list of
// keys) loads none of the window system's and sound's libraries it brings.
#define TORV_SDL_FUNCTIONS(X)         \
    X(SDL_CloseAudioDevice)           \
    X(SDL_CreateRGBSurfaceWithFormat) \
    X(SDL_CreateRenderer)             \
    X(SDL_CreateTexture)              \
    X(SDL_CreateWindow)               \
    X(SDL_DestroyRenderer)            \
    X(SDL_DestroyTexture)             \
    X(SDL_DestroyWindow)              \
    X(SDL_EnableScreenSaver)          \
    X(SDL_FillRect)                   \
    X(SDL_FreeSurface)                \
    X(SDL_GetCurrentVideoDriver)      \
    X(SDL_GetDisplayUsableBounds)     \
    X(SDL_GetError)                   \
    X(SDL_GetMouseFocus)              \
    X(SDL_GetRendererOutputSize)      \
    X(SDL_GetWindowFlags)             \
    X(SDL_GetWindowSize)              \
    X(SDL_GetWindowSurface)           \
    X(SDL_InitSubSystem)              \
    X(SDL_MapRGB)                     \
    X(SDL_OpenAudioDevice)            \
    X(SDL_PauseAudioDevice)           \
    X(SDL_PollEvent)                  \
    X(SDL_Quit)                       \
    X(SDL_QuitSubSystem)              \
    X(SDL_RenderClear)                \
    X(SDL_RenderCopy)                 \
    X(SDL_RenderPresent)              \
    X(SDL_SetError)                   \
    X(SDL_SetHint)                    \
    X(SDL_SetRenderDrawColor)         \
    X(SDL_SetSurfaceBlendMode)        \
    X(SDL_SetWindowFullscreen)        \
    X(SDL_SetWindowMinimumSize)       \
    X(SDL_ShowCursor)                 \
    X(SDL_StartTextInput)             \
    X(SDL_UpdateTexture)              \
    X(SDL_UpdateWindowSurface)        \
    X(SDL_UpperBlitScaled)            \
    X(SDL_WaitEventTimeout)           \
    X(SDL_WarpMouseInWindow)          \
    X(SDL_getenv)                     \
    X(SDL_strcasecmp)

struct SdlLibrary {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the name declared cannot stand in parentheses
#define TORV_SDL_POINTER(name) decltype(&::name) name = nullptr;
    TORV_SDL_FUNCTIONS(TORV_SDL_POINTER)
#undef TORV_SDL_POINTER
    bool tried = false, loaded = false;
    std::string error;  // why it could not be loaded
};
SdlLibrary sdl;

constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

// Loads the library once; false (and sdl.error) when it or one of its
// functions is missing.
bool LoadSdl() {
    if (sdl.tried) return sdl.loaded;
    sdl.tried = true;
    void* lib = dlopen(kSdlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        const char* why = dlerror();
        sdl.error = why ? why : kSdlLibrary;
        return false;
    }
#define TORV_SDL_LOAD(name)                                             \
    sdl.name = reinterpret_cast<decltype(sdl.name)>(dlsym(lib, #name)); \
    if (!sdl.name) {                                                    \
        sdl.error = std::string(kSdlLibrary) + " lacks " #name;         \
        return false;                                                   \
    }
    TORV_SDL_FUNCTIONS(TORV_SDL_LOAD)
#undef TORV_SDL_LOAD
    sdl.loaded = true;
    return true;
}

struct Window {
    bool videoInit = false;
    SDL_Window* win = nullptr;
    // With SDL_RENDER_DRIVER named, a renderer (a GPU's texture scaling);
    // otherwise the window's own surface: the page is scaled on the CPU, which
    // for a 640 x 350 picture that changes now and then costs little and spares
    // a 3D stack (on a machine without a GPU, a software OpenGL of its own
    // threads and a hundred megabytes).
    SDL_Renderer* ren = nullptr;
    SDL_Texture* tex = nullptr;
    SDL_Surface* page = nullptr;
    // Sound.
    bool audioTried = false;
    SDL_AudioDeviceID audio = 0;
    int audioRate = 44100;
};

Window& W() {
    static Window w;
    return w;
}

std::atomic<int> gToneHz{0};
double gPhase = 0;

// Where the page lies in a w x h area: 4:3, centred.
SDL_Rect Layout(int w, int h) {
    double s = std::min(w / 640.0, h / 480.0);
    int dw = std::max(1, int(std::lround(640 * s))), dh = std::max(1, int(std::lround(480 * s)));
    return SDL_Rect{(w - dw) / 2, (h - dh) / 2, dw, dh};
}

SDL_Rect WindowLayout() {
    int w = 640, h = 480;
    sdl.SDL_GetWindowSize(W().win, &w, &h);
    return Layout(w, h);
}

void MapMouse(int mx, int my, int& x, int& y) {
    SDL_Rect r = WindowLayout();
    x = int(std::floor((mx - r.x) * 640.0 / r.w));
    y = int(std::floor((my - r.y) * 350.0 / r.h));
    x = std::clamp(x, 0, video::kWidth - 1);
    y = std::clamp(y, 0, video::kHeight - 1);
}

// How a key is reported: the BIOS scan code, and whether it types.
struct KeyInfo {
    uint8_t scan;
    uint8_t ch;  // the character when it does not type (Enter, Esc, ...)
    bool types;  // a character comes from text input
};

bool Lookup(SDL_Scancode sc, KeyInfo& k) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        static const uint8_t letters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                            0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                            0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
        k = {letters[sc - SDL_SCANCODE_A], 0, true};
        return true;
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) {
        k = {uint8_t(0x02 + (sc - SDL_SCANCODE_1)), 0, true};
        return true;
    }
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) {
        k = {uint8_t(0x3B + (sc - SDL_SCANCODE_F1)), 0, false};
        return true;
    }
    switch (sc) {
        case SDL_SCANCODE_ESCAPE: k = {0x01, 27, false}; return true;
        case SDL_SCANCODE_BACKSPACE: k = {0x0E, 8, false}; return true;
        case SDL_SCANCODE_TAB: k = {0x0F, 9, false}; return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: k = {0x1C, 13, false}; return true;
        case SDL_SCANCODE_MINUS: k = {0x0C, 0, true}; return true;
        case SDL_SCANCODE_EQUALS: k = {0x0D, 0, true}; return true;
        case SDL_SCANCODE_LEFTBRACKET: k = {0x1A, 0, true}; return true;
        case SDL_SCANCODE_RIGHTBRACKET: k = {0x1B, 0, true}; return true;
        case SDL_SCANCODE_SEMICOLON: k = {0x27, 0, true}; return true;
        case SDL_SCANCODE_APOSTROPHE: k = {0x28, 0, true}; return true;
        case SDL_SCANCODE_GRAVE: k = {0x29, 0, true}; return true;
        case SDL_SCANCODE_BACKSLASH: k = {0x2B, 0, true}; return true;
        case SDL_SCANCODE_NONUSBACKSLASH: k = {0x56, 0, true}; return true;
        case SDL_SCANCODE_COMMA: k = {0x33, 0, true}; return true;
        case SDL_SCANCODE_PERIOD: k = {0x34, 0, true}; return true;
        case SDL_SCANCODE_SLASH: k = {0x35, 0, true}; return true;
        case SDL_SCANCODE_SPACE: k = {0x39, ' ', true}; return true;
        case SDL_SCANCODE_F11: k = {0x85, 0, false}; return true;
        case SDL_SCANCODE_F12: k = {0x86, 0, false}; return true;
        case SDL_SCANCODE_HOME: k = {0x47, 0, false}; return true;
        case SDL_SCANCODE_UP: k = {0x48, 0, false}; return true;
        case SDL_SCANCODE_PAGEUP: k = {0x49, 0, false}; return true;
        case SDL_SCANCODE_LEFT: k = {0x4B, 0, false}; return true;
        case SDL_SCANCODE_RIGHT: k = {0x4D, 0, false}; return true;
        case SDL_SCANCODE_END: k = {0x4F, 0, false}; return true;
        case SDL_SCANCODE_DOWN: k = {0x50, 0, false}; return true;
        case SDL_SCANCODE_PAGEDOWN: k = {0x51, 0, false}; return true;
        case SDL_SCANCODE_INSERT: k = {0x52, 0, false}; return true;
        case SDL_SCANCODE_DELETE: k = {0x53, 0, false}; return true;
        // The keypad: its digits type with Num Lock on and move without it.
        case SDL_SCANCODE_KP_MULTIPLY: k = {0x37, '*', true}; return true;
        case SDL_SCANCODE_KP_MINUS: k = {0x4A, '-', true}; return true;
        case SDL_SCANCODE_KP_PLUS: k = {0x4E, '+', true}; return true;
        case SDL_SCANCODE_KP_DIVIDE: k = {0x35, '/', true}; return true;
        case SDL_SCANCODE_KP_7: k = {0x47, 0, true}; return true;
        case SDL_SCANCODE_KP_8: k = {0x48, 0, true}; return true;
        case SDL_SCANCODE_KP_9: k = {0x49, 0, true}; return true;
        case SDL_SCANCODE_KP_4: k = {0x4B, 0, true}; return true;
        case SDL_SCANCODE_KP_5: k = {0x4C, 0, true}; return true;
        case SDL_SCANCODE_KP_6: k = {0x4D, 0, true}; return true;
        case SDL_SCANCODE_KP_1: k = {0x4F, 0, true}; return true;
        case SDL_SCANCODE_KP_2: k = {0x50, 0, true}; return true;
        case SDL_SCANCODE_KP_3: k = {0x51, 0, true}; return true;
        case SDL_SCANCODE_KP_0: k = {0x52, 0, true}; return true;
        case SDL_SCANCODE_KP_PERIOD: k = {0x53, 0, true}; return true;
        default: return false;
    }
}

void OnKeyDown(const SDL_KeyboardEvent& ev) {
    Window& w = W();
    const SDL_Keymod mod = SDL_Keymod(ev.keysym.mod);
    const SDL_Scancode sc = ev.keysym.scancode;
    if ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (mod & KMOD_ALT)) {
        bool full = sdl.SDL_GetWindowFlags(w.win) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        sdl.SDL_SetWindowFullscreen(w.win, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        ForceRedraw();
        KeyNotTyping();
        return;
    }
    if (sc == SDL_SCANCODE_F12) {
        KeyNotTyping();
        ScreenshotKey();
        return;
    }
    KeyInfo k;
    if (!LiveInputEnabled() || !Lookup(sc, k)) return;
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) {
        // Shift, Ctrl and Alt give the function keys codes of their own.
        if (mod & KMOD_ALT)
            k.scan = uint8_t(k.scan + 0x2D);
        else if (mod & KMOD_CTRL)
            k.scan = uint8_t(k.scan + 0x23);
        else if (mod & KMOD_SHIFT)
            k.scan = uint8_t(k.scan + 0x19);
    }
    if (k.types && (mod & (KMOD_CTRL | KMOD_ALT))) {
        // Ctrl with a letter types a control character; Alt types nothing.
        uint8_t ch = 0;
        if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
            ch = uint8_t(1 + (sc - SDL_SCANCODE_A));
        KeyStruck(k.scan, ch);
        return;
    }
    if (!k.types) {
        KeyStruck(k.scan, k.ch);
        return;
    }
    KeyTyping(k.scan, k.ch);
}

void AudioCallback(void*, Uint8* stream, int len) {
    Sint16* out = reinterpret_cast<Sint16*>(stream);
    const int n = len / 2;
    const int hz = gToneHz.load();
    const double rate = W().audioRate;
    for (int i = 0; i < n; ++i) {
        if (hz <= 0) {
            out[i] = 0;
            continue;
        }
        gPhase += hz / rate;
        if (gPhase >= 1) gPhase -= std::floor(gPhase);
        out[i] = gPhase < 0.5 ? 2500 : -2500;
    }
}

// ALSA, which SDL loads for sound, reports every failure to find a device on
// standard error; a machine without sound then fills the terminal at the
// first tone. Its library takes a handler for those reports: one that drops
// them is set before SDL opens the sound (the library stays loaded, so SDL's
// use of it keeps the handler). Without ALSA there is nothing to quieten.
void DropAlsaReport(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return;
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(DropAlsaReport);
}

}  // namespace

bool Available() {
    Window& w = W();
    if (!w.videoInit && LoadSdl()) {
        sdl.SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        w.videoInit = sdl.SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no display at all SDL falls back to a window nobody can see
        // ("offscreen", "dummy"); the game would then wait for input that can
        // never come. Such a window counts as no display, unless asked for by
        // name in SDL_VIDEODRIVER.
        if (w.videoInit) {
            const char* driver = sdl.SDL_GetCurrentVideoDriver();
            const char* asked = sdl.SDL_getenv("SDL_VIDEODRIVER");
            const bool invisible =
                driver && (sdl.SDL_strcasecmp(driver, "offscreen") == 0 || sdl.SDL_strcasecmp(driver, "dummy") == 0 ||
                           sdl.SDL_strcasecmp(driver, "evdev") == 0);
            if (invisible && !(asked && sdl.SDL_strcasecmp(asked, driver) == 0)) {
                sdl.SDL_QuitSubSystem(SDL_INIT_VIDEO);
                sdl.SDL_SetError("no display");
                w.videoInit = false;
            }
        }
    }
    return w.videoInit;
}

bool Open(std::string& err) {
    Window& w = W();
    if (!Available()) {
        err = sdl.loaded ? sdl.SDL_GetError() : sdl.error;
        return false;
    }
    int k = 1;
    SDL_Rect usable;
    if (sdl.SDL_GetDisplayUsableBounds(0, &usable) == 0)
        k = std::max(1, std::min(usable.w / 640, (usable.h - 40) / 480));
    w.win = sdl.SDL_CreateWindow(gr::Words().WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 640 * k, 480 * k, SDL_WINDOW_RESIZABLE);
    if (!w.win) {
        err = sdl.SDL_GetError();
        return false;
    }
    sdl.SDL_SetWindowMinimumSize(w.win, 320, 240);
    sdl.SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    const char* renderer = sdl.SDL_getenv("SDL_RENDER_DRIVER");
    if (renderer && *renderer) {
        w.ren = sdl.SDL_CreateRenderer(w.win, -1, 0);
        if (w.ren)
            w.tex = sdl.SDL_CreateTexture(w.ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, video::kWidth,
                                          video::kHeight);
    } else {
        // SDL would otherwise put even the window surface through a renderer.
        sdl.SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        w.page = sdl.SDL_CreateRGBSurfaceWithFormat(0, video::kWidth, video::kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (w.page) sdl.SDL_SetSurfaceBlendMode(w.page, SDL_BLENDMODE_NONE);
    }
    if (!w.page && (!w.ren || !w.tex)) {
        err = sdl.SDL_GetError();
        Close();
        return false;
    }
    static bool closeAtExit = (std::atexit([] { Close(); }), true);  // leaves full screen on any exit
    (void)closeAtExit;
    sdl.SDL_ShowCursor(SDL_DISABLE);
    sdl.SDL_EnableScreenSaver();
    sdl.SDL_StartTextInput();
    ForceRedraw();
    return true;
}

bool IsOpen() { return W().win != nullptr; }

void Close() {
    Window& w = W();
    if (!sdl.loaded) return;
    if (w.audio) sdl.SDL_CloseAudioDevice(w.audio);
    w.audio = 0;
    if (w.tex) sdl.SDL_DestroyTexture(w.tex);
    if (w.ren) sdl.SDL_DestroyRenderer(w.ren);
    if (w.page) sdl.SDL_FreeSurface(w.page);
    w.page = nullptr;
    if (w.win) sdl.SDL_DestroyWindow(w.win);
    w.tex = nullptr;
    w.ren = nullptr;
    w.win = nullptr;
    if (w.videoInit || w.audioTried) sdl.SDL_Quit();
    w.videoInit = false;
    w.audioTried = false;
}

void Show(const uint32_t* frame, uint32_t border) {
    Window& w = W();
    if (!w.win) return;
    if (w.page) {
        SDL_Surface* screen = sdl.SDL_GetWindowSurface(w.win);
        if (!screen) return;
        for (int y = 0; y < video::kHeight; ++y)
            std::memcpy(static_cast<uint8_t*>(w.page->pixels) + size_t(y) * size_t(w.page->pitch),
                        frame + size_t(y) * video::kWidth, size_t(video::kWidth) * 4);
        SDL_Rect dst = Layout(screen->w, screen->h);
        sdl.SDL_FillRect(screen, nullptr,
                         sdl.SDL_MapRGB(screen->format, Uint8(border), Uint8(border >> 8), Uint8(border >> 16)));
        sdl.SDL_UpperBlitScaled(w.page, nullptr, screen, &dst);
        sdl.SDL_UpdateWindowSurface(w.win);
        return;
    }
    sdl.SDL_UpdateTexture(w.tex, nullptr, frame, video::kWidth * 4);
    int ow = 640, oh = 480;
    sdl.SDL_GetRendererOutputSize(w.ren, &ow, &oh);
    SDL_Rect dst = Layout(ow, oh);
    sdl.SDL_SetRenderDrawColor(w.ren, Uint8(border), Uint8(border >> 8), Uint8(border >> 16), 255);
    sdl.SDL_RenderClear(w.ren);
    sdl.SDL_RenderCopy(w.ren, w.tex, nullptr, &dst);
    sdl.SDL_RenderPresent(w.ren);
}

void Pump() {
    Window& w = W();
    if (!w.win) return;
    SDL_Event ev;
    bool redraw = false;
    while (sdl.SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT: dos::Exit(0);
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    redraw = true;
                break;
            case SDL_MOUSEMOTION: {
                int x, y;
                MapMouse(ev.motion.x, ev.motion.y, x, y);
                LiveMouseMove(x, y);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                int x, y;
                MapMouse(ev.button.x, ev.button.y, x, y);
                LiveMouseMove(x, y);
                int b = ev.button.button == SDL_BUTTON_LEFT     ? 0
                        : ev.button.button == SDL_BUTTON_RIGHT  ? 1
                        : ev.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
                if (b >= 0 && LiveInputEnabled()) QueueMouseButton(b, ev.type == SDL_MOUSEBUTTONDOWN);
                break;
            }
            case SDL_KEYDOWN: OnKeyDown(ev.key); break;
            case SDL_TEXTINPUT:
                if (LiveInputEnabled()) TextTyped(ev.text.text);
                break;
            default: break;
        }
    }
    TypingTimeout();
    if (redraw) {
        ForceRedraw();
        Present();
    }
}

void WaitForInput(uint64_t deadlineUs) {
    uint64_t now = NowUs();
    if (now >= deadlineUs || !W().win) return;
    int ms = int((deadlineUs - now + 999) / 1000);
    sdl.SDL_WaitEventTimeout(nullptr, ms);
}

void Warp(int x, int y) {
    Window& w = W();
    if (!w.win || sdl.SDL_GetMouseFocus() != w.win) return;
    SDL_Rect r = WindowLayout();
    int wx = r.x + int((x + 0.5) * r.w / 640.0), wy = r.y + int((y + 0.5) * r.h / 350.0);
    sdl.SDL_WarpMouseInWindow(w.win, wx, wy);
}

void Tone(int hz) {
    Window& w = W();
    if (!w.audioTried && hz > 0) {
        w.audioTried = true;
        SilenceAlsa();
        if (LoadSdl() && sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{}, have{};
            want.freq = 44100;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = 512;
            want.callback = AudioCallback;
            w.audio = sdl.SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
            if (w.audio) w.audioRate = have.freq;
        }
    }
    gToneHz.store(hz);
    if (w.audio) sdl.SDL_PauseAudioDevice(w.audio, hz > 0 ? 0 : 1);
}

}  // namespace gr::detail::window
