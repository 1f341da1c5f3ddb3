/*
 * Delivers input to the interactive loops one code at a time, whether it was given back, recorded
 * or made live. EMUL_PROC looks for a given-back code first, then asks the recorded source, and
 * waits for a platform event last. These layers share one EmulState, built on first use. INIT_EMUL
 * places the cursor and runs the start hook, and the hold functions let an animation notice or
 * drop presses unless a recording is playing.
 */
#include "toolkit/emul.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {
std::unique_ptr<EmulState> gEmul;
// Kept outside EmulState, so ResetEmul leaves the start hook in place.
std::function<void()> gEmulStart;
}  // namespace

EmulState& Emul() {
    if (!gEmul) gEmul = std::make_unique<EmulState>();
    return *gEmul;
}

// Destroys the old state: a reference taken earlier from Emul() dangles after this.
void ResetEmul() { gEmul = std::make_unique<EmulState>(); }

void SetEmulSource(EmulSource source, std::function<void()> atEnd, int16_t seed) {
    Emul().Source = std::move(source);
    Emul().SourceEnd = std::move(atEnd);
    Emul().SourceSeed = seed;
}

int16_t EmulSourceSeed() { return Emul().SourceSeed; }

void SetEmulStart(std::function<void()> start) { gEmulStart = std::move(start); }

void INIT_EMUL() {
    EmulState& e = Emul();
    gr::SetCursorPos(325, 165);
    gr::GetCursorPos(gr::MousePT);
    e.EmulStepX = 5;
    e.EmulStepY = 2;
    if (gEmulStart) gEmulStart();
}

void EmulUnread(uint16_t code) {
    EmulState& e = Emul();
    // There is one slot, so a second code given back before the first is read replaces it.
    e.HasUnread = true;
    e.Unread = code;
}

void EmulForgetUnread() { Emul().HasUnread = false; }

std::optional<uint16_t> EmulTakeUnread() {
    EmulState& e = Emul();
    if (!std::exchange(e.HasUnread, false)) return std::nullopt;
    return e.Unread;
}

InputHold HoldInput() {
    InputHold h;
    h.live = !Emul().Source;
    if (h.live) h.mark = gr::MarkInput();
    return h;
}

bool HeldInputEnds(const InputHold& hold) { return hold.live && gr::PressEndsWait(hold.mark); }

void DropHeldInput(const InputHold& hold) {
    if (hold.live) gr::DropInputSince(hold.mark);
}

uint16_t EMUL_PROC() {
    EmulState& e = Emul();
    if (e.HasUnread) {
        e.HasUnread = false;
        return e.Unread;
    }
    if (e.Source) {
        if (std::optional<uint16_t> code = e.Source()) return *code;
        e.Source = nullptr;
        // The source and its end hook are both cleared before the hook runs. An EMUL_PROC called
        // from inside the hook therefore reads live input and cannot start the hook again.
        if (std::function<void()> atEnd = std::exchange(e.SourceEnd, nullptr)) atEnd();
    }
    e.EmulX = gr::MousePT.x;
    e.EmulY = gr::MousePT.y;
    do {
        gr::GetEvent(e.EmulEvent);
    } while (e.EmulEvent.What == gr::evNothing);
    if (e.EmulEvent.What != gr::evKeyDown) return e.EmulEvent.What;

    const uint16_t key = e.EmulEvent.Keys;
    if ((key & 0xFF) == 27) return 27;
    int x = e.EmulX, y = e.EmulY;
    uint16_t result = gr::evMouseMove;
    switch (key) {
        case kbLeft: x -= e.EmulStepX; break;
        case kbRight: x += e.EmulStepX; break;
        case kbUp: y -= e.EmulStepY; break;
        case kbDown: y += e.EmulStepY; break;
        case kbHome:
            x -= e.EmulStepX;
            y -= e.EmulStepY;
            break;
        case kbPgUp:
            x += e.EmulStepX;
            y -= e.EmulStepY;
            break;
        case kbEnd:
            x -= e.EmulStepX;
            y += e.EmulStepY;
            break;
        case kbPgDn:
            x += e.EmulStepX;
            y += e.EmulStepY;
            break;
        case kbGrayMinus:
            if (e.EmulStepX > 1) --e.EmulStepX;
            if (e.EmulStepY > 1) --e.EmulStepY;
            break;
        case kbGrayPlus:
            if (e.EmulStepX < 40) ++e.EmulStepX;
            if (e.EmulStepY < 20) ++e.EmulStepY;
            break;
        case kbEnter:
        case kbIns: result = gr::evLMouseDown; break;
        case kbDel: result = gr::evRMouseDown; break;
        default: result = 0; break;
    }
    // Keeps a key step on the screen: from x = 3 a step of 5 to the left gives -2, held at 0.
    e.EmulX = std::clamp(x, 0, 650);
    e.EmulY = std::clamp(y, 0, 350);
    gr::SetCursorPos(e.EmulX, e.EmulY);
    // Refreshes MousePT after the move, because callers such as Quest hit-test with it.
    gr::GetCursorPos(gr::MousePT);
    return result;
}
