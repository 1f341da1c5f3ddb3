#pragma once
// What stands under the platform in place of a machine: the clock, the
// player's mouse and keys, the window and the speaker. Two backends stand
// behind it, chosen once at start:
// - the window (window_backend.cpp): the real clock, sleeping while it waits,
//   over the desktop's window through SDL (sdl_backend.cpp) or the browser's
//   page (web_backend.cpp);
// - the headless one of /NOVIDEO and the tests (headless_backend.cpp): a
//   virtual clock that jumps to each deadline, nothing shown, no sound, and no
//   player, so that no input can ever come but a script's.
// The window of the backend, and what else the machine's build and the
// browser's do their own way (host below), are given by files of each build:
// sdl_backend.cpp, screenshots.cpp and native_host.cpp on the machine,
// web_backend.cpp and web_host.cpp in the browser; the build compiles its own
// and none of the other's. The rest of the platform, and everything above it,
// is the same code for both.
// Nothing outside platform/ includes this.

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace gr::detail {

class Backend {
public:
    virtual ~Backend() = default;

    // Whether the game can be shown: a display is reachable.
    virtual bool Available() = 0;

    // ---- The clock
    virtual uint64_t NowUs() = 0;  // since the start
    virtual void ResetClock() = 0;
    // Sleeps until the deadline, taking window input meanwhile.
    virtual void SleepUntil(uint64_t deadlineUs) = 0;
    // Sleeps until the deadline or until input arrives, whichever comes first.
    virtual void SleepUntilInput(uint64_t deadlineUs) = 0;
    virtual dos::TimeOfDay TimeOfDay() = 0;

    // ---- The player
    // The player's own mouse and keys can come (false: only a script's).
    virtual bool LiveInput() const = 0;

    // ---- The window and the speaker; each does nothing while none is open.
    virtual bool Open(std::string& err) = 0;
    virtual bool IsOpen() = 0;
    virtual void Close() = 0;
    virtual void Show(const uint32_t* frame, uint32_t borderRgb) = 0;
    virtual void Pump() = 0;              // window events into the platform's queue
    virtual void Warp(int x, int y) = 0;  // the desktop pointer to a screen point
    virtual void Tone(int hz) = 0;        // 0: silence
};

Backend& WindowBackend();
Backend& HeadlessBackend();

// The backend of this run: the window until UseBackend says otherwise.
Backend& Active();
void UseBackend(Backend& b);

// The desktop's (or the page's) window under the window backend.
namespace window {
bool Available();
bool Open(std::string& err);
bool IsOpen();
void Close();
void Show(const uint32_t* frame, uint32_t borderRgb);
void Pump();
void WaitForInput(uint64_t deadlineUs);  // returns early when an event is waiting
void Warp(int x, int y);
void Tone(int hz);
}  // namespace window

// What the build's own C library and file system do their own way. The
// public functions that differ are defined in the same files: dos::Refresh
// (files.h), dos::ParseDecimal (decimal.h), SameBytes (bytes.h) and
// gr::SaveScreenshot (screen.h; the machine's in screenshots.cpp).
namespace host {
// The permissions of a file the game creates, as creating it the ordinary
// way would give them.
mode_t NewFileMode();
}  // namespace host

}  // namespace gr::detail
