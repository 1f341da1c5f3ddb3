#pragma once
// What a screen works with, in one object the screen is built with: the
// running game, the market its rules read, the screens' own state, the
// edition's words and sizes, the sound cues, the windows and the bank's
// counter. A screen asks its session, never a global: the session is the one
// place in screens/ that reaches the program's state. It holds no state of
// its own, so a test that starts a fresh game (NewGame, the toolkit reset)
// builds a fresh session over it.

#include "screens/edition.h"
#include "toolkit/window.h"

struct TGameState;
struct TMarketState;
struct TScreenState;
class TBankCounter;

class Session {
public:
    TGameState& Game() const;
    TMarketState& Market() const;
    TScreenState& Screen() const;
    // The running edition's words and sizes of the screens.
    const TEdition& Texts() const;
    WindowManager& Windows() { return windows_; }
    TBankCounter& BankCounter() const;

    // The sound cues of money coming in and going out; silent while the
    // player has the sound off.
    void MoneyIn() const;
    void MoneyOut() const;
    // The player's sound switch (the street's icon).
    bool SoundOn() const;
    void SetSound(bool on) const;

    // A new game's screens: their state as a new game has it, the sound off.
    void NewGameScreen() const;
    // While recorded input plays, the seed of the world it was recorded in;
    // 0 when none plays or it names none.
    int16_t RecordedSeed() const;

private:
    WindowManager windows_;
};
