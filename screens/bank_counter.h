#pragma once
// The services of a bank's counter, as the bank screen calls them: the full
// game's are the bank screen's dialogs (screens/bank_screen.h). An edition
// that serves less puts a counter of its own in their place at its start (the
// demo's is in demo/). Apart from the bank screen, so that the session can
// hand the counter to the screens without including any of them.

class Bank;
class TAgent;
class TBank;

// What a currency deal moved: the units of currency and the money; both 0
// when nothing was bought or sold.
struct CurrencyDeal {
    double units = 0, money = 0;
};

class TBankCounter {
public:
    virtual ~TBankCounter() = default;
    // Each service runs in the bank screen, which it may use for its windows.
    // The credit: the change of the player's cash (negative for an early
    // repayment, 0 for nothing).
    virtual double TakeCredit(Bank& screen, TAgent& a, TBank& bank);
    // A deposit out of the cash: the amount deposited; a withdrawal: the
    // amount withdrawn.
    virtual double PutAccount(Bank& screen, TAgent& a, TBank& bank);
    virtual double GetAccount(Bank& screen, TAgent& a, TBank& bank);
    // Currency bought with the cash: the units and their cost; sold: the
    // units and the money.
    virtual CurrencyDeal BuyDoll(Bank& screen, TAgent& a, TBank& bank);
    virtual CurrencyDeal SaleDoll(Bank& screen, TAgent& a, TBank& bank);
};

// Puts an edition's counter in place of the full game's, once at its start;
// the screens reach it through their session (Session::BankCounter). The
// counter must outlive its use.
void SetBankCounter(TBankCounter& counter);
