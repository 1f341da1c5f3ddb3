// The demo's bank: a credit without questions, and no accounts or currency.
#include "demo/edition.h"
#include "market/agent.h"
#include "market/bank.h"
#include "platform/cp866.h"
#include "screens/bank_screen.h"
#include "screens/windows.h"
#include "toolkit/proc.h"
#include "toolkit/window.h"

namespace demo {

void GrantCredit(double& Cash, double& Debt) {
    Cash = Credit;
    Debt = Credit + CreditInterest;
}

void BorrowCredit(TAgent& a, double& Cash) {
    double debt = 0;
    GrantCredit(Cash, debt);
    a.Fortune += Cash;
    a.Credit += debt;
}

std::vector<std::string> CreditLines(const TBank& bank) {
    // "зту" is the letter's own misprint of "эту", kept as it stands.
    return {
        bank.Account == 0 ? " " : "    Мы рады помочь клиенту нашего банка!"_cp,
        "  Вам предоставлен кредит в 100000 монет,"_cp,
        "  через 12 месяцев Вы должны возвратить зту"_cp,
        "  сумму, и проценты в размере 78000 монет,"_cp,
    };
}

namespace {

// The deposit, withdrawal and currency commands are empty: nothing is asked
// or moved, and the visitor is told where to find them.
void FullEditionOnly() { MessageStr(100, 100, "  Счета и валюта есть только в полной версии игры."_cp); }

class DemoCounter : public TBankCounter {
public:
    // No offer, no amount, no limit, no early repayment: the fixed loan every
    // time the command is used.
    void TakeCredit(TAgent& a, TBank& bank, double& Cash) override {
        BorrowCredit(a, Cash);
        OpenWindow("bank", WinSet({}), 70, 70, 430, 90, "Информация"_cp, CreditLines(bank));
        DrawCurrentWindow();
        WaitWindowClosed();
    }
    void PutAccount(TAgent&, TBank&, double& Amount) override {
        Amount = 0;
        FullEditionOnly();
    }
    void GetAccount(TAgent&, TBank&, double& Amount) override {
        Amount = 0;
        FullEditionOnly();
    }
    void BuyDoll(TAgent&, TBank&, double& Units, double& Money) override {
        Units = 0;
        Money = 0;
        FullEditionOnly();
    }
    void SaleDoll(TAgent&, TBank&, double& Units, double& Money) override {
        Units = 0;
        Money = 0;
        FullEditionOnly();
    }
};

}  // namespace

void UseDemoBank() {
    static DemoCounter counter;
    SetBankCounter(counter);
}

}  // namespace demo
