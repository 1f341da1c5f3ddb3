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

std::vector<std::string> CreditLines(const TBank& bank, const BankTexts& t) {
    const auto coins = [](double v) { return std::to_string(static_cast<long long>(v)); };
    return {
        bank.Account == 0 ? " " : t.Welcome,
        t.Granted + coins(Credit) + t.GrantedTail,
        t.GrantedTerm,
        t.GrantedInterest + coins(CreditInterest) + t.GrantedInterestTail,
    };
}

namespace {

// The deposit, withdrawal and currency commands are empty: nothing is asked
// or moved (0 moved), and the visitor is told where to find them.
double FullEditionOnly(const Bank& screen) {
    MessageStr(layout::kMsgHigh, screen.Texts().FullEditionOnly);
    return 0;
}

class DemoCounter : public TBankCounter {
public:
    // No offer, no amount, no limit, no early repayment: the fixed loan every
    // time the command is used.
    double TakeCredit(Bank& screen, TAgent& a, TBank& bank) override {
        const double cash = BorrowCredit(a);
        screen.Inform("bank", layout::kDemoCredit, CreditLines(bank, screen.Texts()));
        return cash;
    }
    double PutAccount(Bank& screen, TAgent&, TBank&) override { return FullEditionOnly(screen); }
    double GetAccount(Bank& screen, TAgent&, TBank&) override { return FullEditionOnly(screen); }
    CurrencyDeal BuyDoll(Bank& screen, TAgent&, TBank&) override {
        FullEditionOnly(screen);
        return {};
    }
    CurrencyDeal SaleDoll(Bank& screen, TAgent&, TBank&) override {
        FullEditionOnly(screen);
        return {};
    }
};

}  // namespace

void UseDemoBank() {
    static DemoCounter counter;
    SetBankCounter(counter);
}

}  // namespace demo
