#pragma once
// The bank's windows: the bank screen, the bank's information window and the
// dialogs of its operations. Each dialog asks the player, lets the bank's rule
// decide and shows the answer; the amounts come back as the bank screen
// applies them to the player.

class TAgent;
class TBank;

// The bank screen of the player's city (TAgent.InBank), until it is closed.
void InBank(TAgent& a);

// The bank's information window (TBank.PutInfo), with the advert step; left
// open.
void PutInfo(TBank& bank);

// The credit dialog: Cash the change of the player's cash, Debt of the
// player's credit debt (negative for an early repayment, 0 for nothing).
void TakeCredit(TBank& bank, double& Cash, double& Debt);
// The deposit dialog out of Cash; Amount the amount deposited.
void PutAccount(TBank& bank, double Cash, double& Amount);
// The withdrawal dialog; Amount the amount withdrawn.
void GetAccount(TBank& bank, double& Amount);
// Currency bought with Money (the cash on entry): the units and their cost.
void BuyDoll(TBank& bank, double& Units, double& Money);
// Currency sold out of Units (the currency on entry): the units and the money.
void SaleDoll(TBank& bank, double& Units, double& Money);

// The services of a bank's counter, as the bank screen calls them: the
// dialogs above. An edition that serves less puts a counter of its own in
// their place at its start (the demo's is in demo/).
class TBankCounter {
public:
    virtual ~TBankCounter() = default;
    virtual void TakeCredit(TBank& bank, double& Cash, double& Debt) { ::TakeCredit(bank, Cash, Debt); }
    virtual void PutAccount(TBank& bank, double Cash, double& Amount) { ::PutAccount(bank, Cash, Amount); }
    virtual void GetAccount(TBank& bank, double& Amount) { ::GetAccount(bank, Amount); }
    virtual void BuyDoll(TBank& bank, double& Units, double& Money) { ::BuyDoll(bank, Units, Money); }
    virtual void SaleDoll(TBank& bank, double& Units, double& Money) { ::SaleDoll(bank, Units, Money); }
};

// The counter the bank screen uses (the full game's until one is set); the
// counter must outlive its use.
TBankCounter& BankCounter();
void SetBankCounter(TBankCounter& counter);
