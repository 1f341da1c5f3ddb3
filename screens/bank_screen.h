#pragma once
// The bank's windows: the bank screen, the bank's information window and the
// dialogs of its operations. Each dialog asks the player, lets the rule of the
// player at the bank (market/bank.h) decide and move the money, and shows the
// answer; the amounts come back for the bank screen's sound.

class TAgent;
class TBank;

// The bank screen of the player's city (TAgent.InBank), until it is closed.
void InBank(TAgent& a);

// The bank's information window (TBank.PutInfo), with the advert step; left
// open.
void PutInfo(TBank& bank);

// The credit dialog: Cash the change of the player's cash (negative for an
// early repayment, 0 for nothing).
void TakeCredit(TAgent& a, TBank& bank, double& Cash);
// The deposit dialog out of the cash; Amount the amount deposited.
void PutAccount(TAgent& a, TBank& bank, double& Amount);
// The withdrawal dialog; Amount the amount withdrawn.
void GetAccount(TAgent& a, TBank& bank, double& Amount);
// Currency bought with the cash: the units and their cost.
void BuyDoll(TAgent& a, TBank& bank, double& Units, double& Money);
// Currency sold: the units and the money.
void SaleDoll(TAgent& a, TBank& bank, double& Units, double& Money);

// The services of a bank's counter, as the bank screen calls them: the
// dialogs above. An edition that serves less puts a counter of its own in
// their place at its start (the demo's is in demo/).
class TBankCounter {
public:
    virtual ~TBankCounter() = default;
    virtual void TakeCredit(TAgent& a, TBank& bank, double& Cash) { ::TakeCredit(a, bank, Cash); }
    virtual void PutAccount(TAgent& a, TBank& bank, double& Amount) { ::PutAccount(a, bank, Amount); }
    virtual void GetAccount(TAgent& a, TBank& bank, double& Amount) { ::GetAccount(a, bank, Amount); }
    virtual void BuyDoll(TAgent& a, TBank& bank, double& Units, double& Money) { ::BuyDoll(a, bank, Units, Money); }
    virtual void SaleDoll(TAgent& a, TBank& bank, double& Units, double& Money) { ::SaleDoll(a, bank, Units, Money); }
};

// The counter the bank screen uses (the full game's until one is set); the
// counter must outlive its use.
TBankCounter& BankCounter();
void SetBankCounter(TBankCounter& counter);
