// The demo's bank: a credit without questions, and no accounts or currency.
#include "market/bank.h"
#include "demo/edition.h"
#include "market/agent.h"
#include "platform/cp866.h"
#include "screens/bank_screen.h"
#include "screens/layout.h"
#include "screens/windows.h"

namespace demo {

Loan GrantCredit() { return {Credit, Credit + CreditInterest}; }

double BorrowCredit(TAgent& a) {
    const Loan loan = GrantCredit();
    a.Fortune += loan.Cash;
    a.Credit += loan.Debt;
    return loan.Cash;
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
// or moved (0 moved), and the visitor is told where to find them.
double FullEditionOnly() {
    MessageStr(layout::kMsgHigh, "  Счета и валюта есть только в полной версии игры."_cp);
    return 0;
}

class DemoCounter : public TBankCounter {
public:
    // No offer, no amount, no limit, no early repayment: the fixed loan every
    // time the command is used.
    double TakeCredit(Bank& screen, TAgent& a, TBank& bank) override {
        const double cash = BorrowCredit(a);
        screen.Inform("bank", layout::kDemoCredit, CreditLines(bank));
        return cash;
    }
    double PutAccount(Bank&, TAgent&, TBank&) override { return FullEditionOnly(); }
    double GetAccount(Bank&, TAgent&, TBank&) override { return FullEditionOnly(); }
    CurrencyDeal BuyDoll(Bank&, TAgent&, TBank&) override {
        FullEditionOnly();
        return {};
    }
    CurrencyDeal SaleDoll(Bank&, TAgent&, TBank&) override {
        FullEditionOnly();
        return {};
    }
};

}  // namespace

void UseDemoBank() {
    static DemoCounter counter;
    SetBankCounter(counter);
}

}  // namespace demo
