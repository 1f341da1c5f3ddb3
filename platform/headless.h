#pragma once
// Control of the platform from in-process tests. Every test starts from
// Reset(): a fresh headless platform (as under /NOVIDEO) with the resource
// map loaded, as InitGraph leaves it. Input is pushed straight into the
// queue or given as a script (the /PLAY format); the picture is read back as
// RGB.
//
//     gr::Handle screen = gr::testing::Reset();
//     gr::testing::ThrowOnExit(true);
//     gr::testing::PushKey(0x1C0D);                 // Enter
//     ... run the code under test ...
//     auto rgb = gr::testing::ScreenRgb(false);      // 640*350*3 bytes
//
// When the queue is empty and no script records are left, an input request
// ends the program with exit code 3, as under /NOVIDEO; with ThrowOnExit the
// end (and every dos::Exit) throws ProgramExit instead, so the test unwinds.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/handle.h"
#include "platform/input.h"
#include "platform/trace.h"

namespace gr::testing {

// Thrown instead of ending the process when ThrowOnExit(true).
struct ProgramExit {
    int code;
};

// Frees every handle, clears both display pages, restores the palette, empties
// the queues, drops any script, empties the record of what was shown (and
// stops writing a /TRACE file), sets the virtual clock to 0, puts the cursor
// (hidden, arrow) at (320, 175) with no confinement, and loads the resource
// map mapFile (looked up without regard to case). Exit handling goes back to
// ending the process. Returns a screen context, as InitGraph does.
Handle Reset(const std::string& mapFile = "TORVEL.MAP");

// dos::Exit, run-time errors and the end of input throw ProgramExit.
void ThrowOnExit(bool on);

// When input is used up: false (default) ends the program with code 3;
// true makes GetEvent and KeyPressed return nothing, a frame later each time
// (ReadKey, which would wait for ever, still ends the program).
void IdleWhenExhausted(bool on);

// A key press: scan code * 256 + CP866 character.
void PushKey(uint16_t code);
// Each character of a CP866 string as a key press (scan code 0; Enter for '\r').
void PushText(const std::string& cp866);
// Moves the cursor to (x, y) (kept inside the confinement, MousePT renewed),
// then queues a mouse event of that kind there.
void PushMouse(uint16_t what, int x, int y);
// A button going down or up at the cursor, as the mouse reports it: a second
// press within 400 ms and 4 pixels of the first becomes a double click. button: 0 left, 1 right, 2 middle.
void MouseButton(int button, bool down);

// Plays a script in the /PLAY format (first line ignored); its first pause
// counts from now. Throws std::invalid_argument on a malformed line.
void LoadScript(const std::string& text);

// Events waiting in the queue.
size_t QueuedEvents();

// The platform clock in milliseconds, and moving it on.
uint64_t NowMs();
void AdvanceClock(uint32_t ms);

// The visible page as 640 * 350 RGB triples, top row first, as shown (with
// the cursor) or as a screenshot has it (without).
std::vector<uint8_t> ScreenRgb(bool withCursor);

// The record of what was shown since Reset or ClearTrace, in order: the
// texts drawn on the screen and the windows opened and closed (trace.h).
const std::vector<TraceEntry>& Trace();
void ClearTrace();

// What dos::FreeMemory reports from now on.
void SetFreeMemory(uint64_t bytes);

// Texts that do not fit (platform/fit.h), kept in memory from now on (or no
// more); TextsThatDidNotFit gives the lines kept since the last call, each
// text once since CheckTextsFit.
void CheckTextsFit(bool on);
std::vector<std::string> TextsThatDidNotFit();

}  // namespace gr::testing
