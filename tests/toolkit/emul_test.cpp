// The keyboard's mouse: the key table, the steps and their limits, the clamps.

#include "tests/toolkit/fixture.h"

namespace {

using play::Script;

class Emulation : public ToolkitTest {
protected:
    // Puts the cursor at (x, y) and runs one key through EMUL_PROC.
    static uint16_t KeyAt(int x, int y, uint16_t key) {
        gr::SetCursorPos(x, y);
        gr::GetCursorPos(gr::MousePT);
        Script().Key(key).Play();
        return EMUL_PROC();
    }
};

TEST_F(Emulation, StartsInTheMiddleWithStepsFiveAndTwo) {
    EXPECT_EQ(gr::MousePT.x, 325);
    EXPECT_EQ(gr::MousePT.y, 165);
    EXPECT_EQ(Emul().EmulStepX, 5);
    EXPECT_EQ(Emul().EmulStepY, 2);
}

TEST_F(Emulation, KeyTable) {
    struct Case {
        uint16_t key;
        uint16_t code;
        int dx, dy;
    };
    for (Case c : {Case{kbLeft, 512, -5, 0}, Case{kbRight, 512, 5, 0}, Case{kbUp, 512, 0, -2}, Case{kbDown, 512, 0, 2},
                   Case{kbHome, 512, -5, -2}, Case{kbPgUp, 512, 5, -2}, Case{kbEnd, 512, -5, 2},
                   Case{kbPgDn, 512, 5, 2}, Case{kbEnter, 513, 0, 0}, Case{kbIns, 513, 0, 0}, Case{kbDel, 516, 0, 0},
                   Case{uint16_t(0x1E61), 0, 0, 0}, Case{uint16_t(0x4C35), 0, 0, 0},  // keypad 5: no meaning
                   Case{uint16_t(0x011B), 27, 0, 0}, Case{uint16_t(0x001B), 27, 0, 0},
                   // Keys are compared by their whole code: a Left arrow with a character is another key.
                   Case{uint16_t(kbLeft | 0x34), 0, 0, 0}}) {
        EXPECT_EQ(KeyAt(200, 100, c.key), c.code) << c.key;
        EXPECT_EQ(gr::MousePT.x, 200 + c.dx) << c.key;
        EXPECT_EQ(gr::MousePT.y, 100 + c.dy) << c.key;
    }
}

TEST_F(Emulation, StepsGrowAndShrinkWithinTheirLimits) {
    Script s;
    for (int i = 0; i < 50; ++i) s.Key(kbGrayPlus);
    s.Play();
    for (int i = 0; i < 50; ++i) EXPECT_EQ(EMUL_PROC(), 512);
    EXPECT_EQ(Emul().EmulStepX, 40);
    EXPECT_EQ(Emul().EmulStepY, 20);
    EXPECT_EQ(KeyAt(200, 100, kbPgDn), 512);
    EXPECT_EQ(gr::MousePT.x, 240);
    EXPECT_EQ(gr::MousePT.y, 120);
    Script m;
    for (int i = 0; i < 50; ++i) m.Key(kbGrayMinus);
    m.Play();
    for (int i = 0; i < 50; ++i) EMUL_PROC();
    EXPECT_EQ(Emul().EmulStepX, 1);
    EXPECT_EQ(Emul().EmulStepY, 1);
    EXPECT_EQ(KeyAt(200, 100, kbHome), 512);
    EXPECT_EQ(gr::MousePT.x, 199);
    EXPECT_EQ(gr::MousePT.y, 99);
}

TEST_F(Emulation, PositionsAreClampedAndTheConfinementHasTheLastWord) {
    // Steps of 40 and 20.
    Emul().EmulStepX = 40;
    Emul().EmulStepY = 20;
    // Without confinement the cursor may stand at 639, 349; the emulation
    // itself clamps to 650 and 350.
    gr::ClipCursor(nullptr);
    EXPECT_EQ(KeyAt(630, 340, kbPgDn), 512);
    EXPECT_EQ(Emul().EmulX, 650);
    EXPECT_EQ(Emul().EmulY, 350);
    EXPECT_EQ(gr::MousePT.x, 639);
    EXPECT_EQ(gr::MousePT.y, 349);
    EXPECT_EQ(KeyAt(10, 5, kbHome), 512);
    EXPECT_EQ(Emul().EmulX, 0);
    EXPECT_EQ(Emul().EmulY, 0);
    EXPECT_EQ(gr::MousePT.x, 0);
    // The window system's confinement (1, 1)-(638, 350).
    gr::ClipCursor(&WinSys().ClipCur);
    EXPECT_EQ(KeyAt(630, 340, kbPgDn), 512);
    EXPECT_EQ(gr::MousePT.x, 637);
    EXPECT_EQ(gr::MousePT.y, 349);
    EXPECT_EQ(KeyAt(10, 5, kbUp), 512);
    EXPECT_EQ(gr::MousePT.y, 1);
    // A letter still puts the cursor where it was, clamped.
    EXPECT_EQ(KeyAt(300, 200, 'q'), 0);
    EXPECT_EQ(gr::MousePT.x, 300);
}

TEST_F(Emulation, MouseEventsPassUnchangedAndKeysMoveFromWhereTheMouseLeftIt) {
    Script().Move(100, 60).Record(400, 300, gr::evMMouseDbClk).Key(kbRight).Play();
    EXPECT_EQ(EMUL_PROC(), 512);
    EXPECT_EQ(EMUL_PROC(), 521);
    EXPECT_EQ(gr::MousePT.x, 400);
    EXPECT_EQ(EMUL_PROC(), 512);
    EXPECT_EQ(gr::MousePT.x, 405);
    EXPECT_EQ(gr::MousePT.y, 300);
    EXPECT_EQ(Emul().EmulEvent.What, gr::evKeyDown);
}

TEST_F(Emulation, AnotherSourceIsAskedFirstUntilItRunsDry) {
    std::vector<uint16_t> recorded = {513, 27, 516};
    size_t next = 0;
    SetEmulSource([&]() -> std::optional<uint16_t> {
        if (next == recorded.size()) return std::nullopt;
        return recorded[next++];
    });
    Script().Key(kbDel).Play();
    EXPECT_EQ(EMUL_PROC(), 513);
    EXPECT_EQ(EMUL_PROC(), 27);
    EXPECT_EQ(EMUL_PROC(), 516);
    EXPECT_EQ(EMUL_PROC(), 516);  // live: the Del key
    EXPECT_FALSE(Emul().Source);
}

}  // namespace
