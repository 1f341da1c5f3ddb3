#pragma once
// Input: the event queue (mouse events first, then keys), the mouse cursor
// and the keyboard buffer.

#include <cstdint>

#include "platform/handle.h"
#include "platform/rect.h"

namespace gr {

// An event of the queue. Keys: scan code in the high byte, CP866 character low.
struct TEvent {
    uint16_t What = 0;
    uint16_t Keys = 0;
    Point Where;
    uint16_t Times = 0;
};

enum : uint16_t {
    evNothing = 0,
    evMouseMove = 512,
    evLMouseDown = 513,
    evLMouseUp = 514,
    evLMouseDbClk = 515,
    evRMouseDown = 516,
    evRMouseUp = 517,
    evRMouseDbClk = 518,
    evMMouseDown = 519,
    evMMouseUp = 520,
    evMMouseDbClk = 521,
    evKeyDown = 768,
};

// ---- Cursor and mouse -------------------------------------------------------------

void ShowCursor(bool on);         // no counting
void SetCursor(Handle cursor);    // also makes a hidden cursor visible
void ClipCursor(const Rect* r);   // nullptr: the whole screen
void SetCursorPos(int x, int y);  // kept inside the confinement, right and bottom excluded
void GetCursorPos(Point& p);

// The mouse position, renewed on every mouse event (and by SetCursorPos).
extern Point MousePT;

// ---- Events ---------------------------------------------------------------------------

// Takes the next event: mouse events first, then keys; What = 0 when none.
// Never waits for input; but when nothing is queued it shows the frame (if it
// changed) and sleeps until input arrives or the next display frame, so that
// loops polling it do not spin. When nothing at all was drawn since the last
// call, the window sleeps until input arrives or up to a second.
void GetEvent(TEvent& e);

// Input made while the game runs something the player would otherwise wait
// through (a scrolling text, an animation). MarkInput notes the moment it
// starts. Input made before the mark stays queued, in order, so a script
// record due by then holds the records after it back, unless it is a
// release or a plain cursor move, which is taken on the way. Neither call
// sleeps or ends a headless run; screenshot records are still taken as they
// come.
//
// DropInputSince takes the events made since the mark (the window's events
// queued since, and the script records that came due after the mark and
// before now) with no effect: what the player does while a window slides in
// or a menu unrolls is lost on purpose.
//
// PressEndsWait tells whether the player has pressed a key or a button since
// the mark, or typed a character before it that still waits, and so ends
// the wait (a text scrolling by). A key that types a character (a letter, a
// digit, a sign, the space) stays in place, with everything after it, for
// what follows the wait: the amount typed as an advert scrolls reaches the
// entry box whole. Any other first press (Esc, Enter, a click) only ends the
// wait and is taken with no effect, as are the moves and releases before
// it; what comes after it stays.
struct InputMark {
    uint64_t us = 0;
    uint32_t mouse = 0, keys = 0;
};
InputMark MarkInput();
void DropInputSince(const InputMark& mark);
bool PressEndsWait(const InputMark& mark);

// Shows the frame and sleeps up to ms milliseconds, or less when a mouse
// button is pressed: a press already waiting, or made meanwhile, is taken
// with the mouse events queued before it, and the answer is true. Keys stay
// queued. Under /NOVIDEO the whole time passes and a press the script made
// meanwhile is taken after it. The demo's recording hands over to the
// visitor on such a click.
bool WaitForClick(int ms);

}  // namespace gr

namespace dos {

// The keyboard buffer: key presses waiting in the event queue.
bool KeyPressed();  // a key is waiting
// A key is waiting, looked at without sleeping; unlike KeyPressed it never
// ends a headless run that has no more input.
bool KeyWaiting();
uint16_t ReadKey();  // waits (sleeping) for a key and takes it: scan*256 + CP866 char
void FlushKeys();    // discards every waiting key

}  // namespace dos
