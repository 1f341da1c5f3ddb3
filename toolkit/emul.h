#pragma once
// The keyboard's mouse: cursor keys move the mouse cursor, Enter and Ins are
// a left press, Del a right press, Gray +/- change the step. Every
// interactive loop takes its input from EMUL_PROC.

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/input.h"

// Key codes (scan code * 256 + character).
enum : uint16_t {
    kbLeft = 19200,
    kbRight = 19712,
    kbUp = 18432,
    kbDown = 20480,
    kbHome = 18176,
    kbPgUp = 18688,
    kbEnd = 20224,
    kbPgDn = 20736,
    kbGrayMinus = 18989,
    kbGrayPlus = 20011,
    kbEnter = 7181,
    kbIns = 20992,
    kbDel = 21248,
};

// Puts the cursor at (325, 165) and sets the steps to 5 and 2, then runs the
// edition's start of its input (the demo opens DEMO.REC there).
void INIT_EMUL();
// What INIT_EMUL runs last; set once by the edition's start.
void SetEmulStart(std::function<void()> start);

// Waits for input and returns one code: a platform event code (512..521),
// 27 for Esc, or 0 for a key with no meaning.
uint16_t EMUL_PROC();

// Another input source that EMUL_PROC asks first (the demo's recorded input):
// it returns a code to deliver, or nothing once it is exhausted, after which
// EMUL_PROC forgets it and reads live input.
// `atEnd` runs once, when the source is exhausted, before the live input is
// read (the demo says there that the visitor takes over); it may run modal
// windows of its own, which read live input.
// `seed` is the /R=N the recorded input was made with (0: none named): the
// game takes it over any /R=N of the command line, so that the recording
// meets the world it was made in (EmulSourceSeed).
using EmulSource = std::function<std::optional<uint16_t>()>;
void SetEmulSource(EmulSource source, std::function<void()> atEnd = {}, int16_t seed = 0);
int16_t EmulSourceSeed();

// Gives an event code back: the next EMUL_PROC returns it again before any
// other input, at the cursor where it was made. A menu left by Esc or by a
// click outside it hands that Esc or click on to the window loop that
// follows, so that one Esc closes the window and a click on an icon acts.
// A window the program closes itself takes such a code with it
// (DeleteWindow forgets it); a window opened before the code is read keeps
// it aside until that window closes (EmulTakeUnread), so that the code acts
// only in the window it was handed to, never in a message that came between.
void EmulUnread(uint16_t code);
void EmulForgetUnread();
std::optional<uint16_t> EmulTakeUnread();

// Input the player makes while a window animates is not kept for later, and
// a press ends a scrolling text. HoldInput marks the start; HeldInputEnds
// tells whether a key or a button has been pressed since (or a character
// typed ahead still waits): a key that types stays, with what follows it,
// for the entry box or window after the text, any other press is taken
// without effect (gr::PressEndsWait). DropHeldInput drops everything made
// since the mark. Input made before the hold stays queued. While recorded
// input plays (the demo's), the recording is the only player: nothing ends
// a hold and nothing is dropped.
struct InputHold {
    gr::InputMark mark;
    bool live = false;
};
InputHold HoldInput();
bool HeldInputEnds(const InputHold& hold);
void DropHeldInput(const InputHold& hold);

struct EmulState {
    gr::TEvent EmulEvent;   // the last platform event
    uint8_t EmulStepX = 5;  // 1..40
    uint8_t EmulStepY = 2;  // 1..20
    int EmulX = 0, EmulY = 0;
    EmulSource Source;
    std::function<void()> SourceEnd;  // run once the source is exhausted
    bool HasUnread = false;           // a code given back by EmulUnread
    uint16_t Unread = 0;
    int16_t SourceSeed = 0;  // the source's seed, SetEmulSource's
};
EmulState& Emul();
void ResetEmul();
