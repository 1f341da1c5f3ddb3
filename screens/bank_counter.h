#pragma once
// The services of a bank's counter, as the bank screen calls them: the bank's
// dialogs (screens/bank_screen.h). An edition that serves less puts a counter
// of its own in their place at its start (the demo's is in demo/). Apart
// from the bank screen, so that the session can hand the counter to the
// screens without including any of them.

class TAgent;
class TBank;

class TBankCounter {
public:
    virtual ~TBankCounter() = default;
    virtual void TakeCredit(TAgent& a, TBank& bank, double& Cash);
    virtual void PutAccount(TAgent& a, TBank& bank, double& Amount);
    virtual void GetAccount(TAgent& a, TBank& bank, double& Amount);
    virtual void BuyDoll(TAgent& a, TBank& bank, double& Units, double& Money);
    virtual void SaleDoll(TAgent& a, TBank& bank, double& Units, double& Money);
};

// Puts an edition's counter in place of the full game's, once at its start;
// the screens reach it through their session (Session::BankCounter). The
// counter must outlive its use.
void SetBankCounter(TBankCounter& counter);
