#include "market/bank.h"

#include <cmath>

#include "market/agent.h"
#include "market/market_state.h"
#include "market/model.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "toolkit/format.h"
#include "toolkit/random.h"

double BaseDollCost() {
    const TMarketState& g = Market();
    const TLotIntColl& cat = *g.LotIntCol;
    double monthSum = 0, yearSum = 0;
    for (int k = 0; k < cat.Count(); ++k) {
        monthSum += cat.At(k)->Mon[g.CurDay / 30];
        yearSum += cat.At(k)->YearCoef(g.CurYear);
    }
    return g.valut * monthSum * yearSum / cat.Count();
}

TBank::TBank(double AAktive, double AAccProcent, double ACredProcent)
    : Aktive(std::trunc(AAktive)), AccProcent(std::trunc(AAccProcent)), CredProcent(std::trunc(ACredProcent)) {
    double base = BaseDollCost();
    DollCost = base + RandomInt(100);
}

void TBank::Analysis(double& Due, double& Interest, const std::string& CityName, double& FromAccount) {
    TMarketState& g = Market();
    Due = 0;
    Interest = 0;
    FromAccount = 0;
    if (g.CurDay == AccTime && Account > 0) {
        const double p = Account * AccProcent / 100;
        Account += p;
        Aktive += p;
        Interest = p;
    }
    if (g.CurDay == CredTime && g.CurYear == CredYear && Credit > 0) {
        const double q = Credit + Credit * CredProcent / 100;
        Credit = 0;
        Due = q;
        Aktive += q;
        // A deposit exactly as large as the debt pays it all, yet the bank
        // still asks for the rest of 0.00: the message keeps its strict "<".
        if (q < Account)
            g.Notices.push_back({TNotice::Kind::CreditRepaid,
                                 "Вы выплатили кредит взятый в банке г. "_cp + CityName, 0});
        else
            g.Notices.push_back({TNotice::Kind::CreditToPay,
                                 "Вам надо внести "_cp + Fix2(q - Account) + " монет за кредит взятый в г. "_cp +
                                     CityName,
                                 0});
        FromAccount = std::min(q, Account);
        Account -= FromAccount;
    }
}

double CreditLimit(const TBank& bank) { return bank.Account == 0 ? 100000 : 10 * bank.Account; }

double CreditInterest(const TBank& bank) { return bank.Credit * bank.CredProcent / 100; }

bool GrantCredit(TBank& bank, TypedAmount amount, double& Cash, double& Debt) {
    const TMarketState& g = Market();
    Cash = 0;
    Debt = 0;
    if (!amount || *amount > CreditLimit(bank)) return false;
    const double v = *amount;
    Cash = v;
    bank.Credit = v;
    bank.Aktive -= v;
    bank.CredTime = g.CurDay;
    bank.CredYear = int16_t(g.CurYear + 1);
    Debt = bank.Credit * bank.CredProcent / 100 * TimeCredit + bank.Credit;
    return true;
}

void RepayCredit(TBank& bank, double& Cash, double& Debt) {
    Cash = -(bank.Credit + CreditInterest(bank));
    Debt = Cash;
    bank.Credit = 0;
}

bool Deposit(TBank& bank, double Cash, TypedAmount amount, double& Amount) {
    Amount = 0;
    if (!amount || *amount > Cash || *amount <= 0) return false;
    const double v = *amount;
    Amount = v;
    bank.Account += v;
    bank.Aktive += v;
    bank.AccTime = Market().CurDay;
    return true;
}

Withdrawal Withdraw(TBank& bank, TypedAmount amount, double& Amount) {
    Amount = 0;
    if (!amount || *amount > bank.Account) return Withdrawal::NotThere;
    const double v = *amount;
    if (v <= 0) return Withdrawal::Zero;
    Amount = v;
    bank.Account -= v;
    bank.Aktive -= v;
    return Withdrawal::Done;
}

namespace {

// A currency deal of the units typed: refused for no units, or when the
// player lacks what the deal takes (enough(v) says); Units and Money are the
// units and their worth at the bank's rate, both 0 when refused.
template <class Enough>
Currency Deal(const TBank& bank, TypedAmount amount, double& Units, double& Money, Enough enough) {
    Units = 0;
    Money = 0;
    if (!amount || *amount <= 0) return Currency::BadAmount;
    const double v = *amount;
    if (!enough(v)) return Currency::NotEnough;
    Units = v;
    Money = v * bank.DollCost;
    return Currency::Done;
}

}  // namespace

Currency BuyCurrency(const TBank& bank, TypedAmount amount, double& Units, double& Money) {
    const double cash = Money;
    return Deal(bank, amount, Units, Money, [&](double v) { return v * bank.DollCost <= cash; });
}

Currency SellCurrency(const TBank& bank, TypedAmount amount, double& Units, double& Money) {
    const double have = Units;
    return Deal(bank, amount, Units, Money, [&](double v) { return have >= v; });
}

Transfer MayTransfer(const TBank& from, const TBank& to) {
    if (&from == &to) return Transfer::SameCity;
    if (from.Account < TransferMinimum) return Transfer::NoMillion;
    return Transfer::Allowed;
}

bool TransferDeposit(TBank& from, TBank& to, TAgent& a, TypedAmount amount, double& Fee) {
    Fee = 0;
    if (!amount || *amount > from.Account) return false;
    const double v = *amount;
    const double arrives = (1 - TransferCommission) * v;
    to.Account += arrives;
    from.Account -= v;
    a.Account = a.Account - v + arrives;
    Fee = TransferCommission * v;
    return true;
}

bool DepositCash(TAgent& a, TBank& bank, TypedAmount amount, double& Amount) {
    if (!Deposit(bank, a.Fortune, amount, Amount)) return false;
    a.Fortune -= Amount;
    a.Account += Amount;
    return true;
}

Withdrawal WithdrawCash(TAgent& a, TBank& bank, TypedAmount amount, double& Amount) {
    const Withdrawal w = Withdraw(bank, amount, Amount);
    if (w != Withdrawal::Done) return w;
    a.Fortune += Amount;
    a.Account -= Amount;
    return w;
}

bool BorrowCredit(TAgent& a, TBank& bank, TypedAmount amount, double& Cash) {
    double debt = 0;
    if (!GrantCredit(bank, amount, Cash, debt)) return false;
    a.Fortune += Cash;
    a.Credit += debt;
    return true;
}

void RepayCreditEarly(TAgent& a, TBank& bank, double& Cash) {
    double debt = 0;
    RepayCredit(bank, Cash, debt);
    a.Fortune += Cash;
    a.Credit += debt;
}

Currency BuyDollars(TAgent& a, const TBank& bank, TypedAmount amount, double& Units, double& Money) {
    Money = a.Fortune;
    const Currency c = BuyCurrency(bank, amount, Units, Money);
    if (c != Currency::Done) return c;
    a.Valute += Units;
    a.Fortune -= Money;
    return c;
}

Currency SellDollars(TAgent& a, const TBank& bank, TypedAmount amount, double& Units, double& Money) {
    Units = a.Valute;
    const Currency c = SellCurrency(bank, amount, Units, Money);
    if (c != Currency::Done) return c;
    a.Valute -= Units;
    a.Fortune += Money;
    return c;
}

TTransfer TransferWith(const TAgent& a, TCity& There, bool outward) {
    TBank& here = *a.Place->Bank;
    TBank& there = *There.Bank;
    return outward ? TTransfer{here, there} : TTransfer{there, here};
}
