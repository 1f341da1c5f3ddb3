/*
 * Forwards a screen's requests to the program's global state, texts and sound. The bank counter is
 * chosen at each call.
 */
#include "screens/session.h"

#include "core/state.h"
#include "screens/bank_counter.h"
#include "screens/screen_state.h"
#include "toolkit/emul.h"
#include "toolkit/proc.h"

// The leading :: is needed: a plain Game() here would call this method again without end.
TGameState& Session::Game() const { return ::Game(); }
TMarketState& Session::Market() const { return ::Market(); }
TScreenState& Session::Screen() const { return ::Screen(); }
const TEdition& Session::Texts() const { return ::Edition(); }

namespace {
TBankCounter* gCounter = nullptr;  // the edition's, when it has one of its own
}  // namespace

TBankCounter& Session::BankCounter() const {
    static TBankCounter full;
    return gCounter ? *gCounter : full;
}

// Only the address is kept, so counter must outlive its use; a later call replaces it.
void SetBankCounter(TBankCounter& counter) { gCounter = &counter; }

void Session::MoneyIn() const { increase(); }
void Session::MoneyOut() const { decrease(); }
bool Session::SoundOn() const { return sound_flag(); }
void Session::SetSound(bool on) const { sound_flag() = on; }

void Session::NewGameScreen() const {
    ::Screen().NewGame();
    SetSound(false);
}

int16_t Session::RecordedSeed() const { return EmulSourceSeed(); }
