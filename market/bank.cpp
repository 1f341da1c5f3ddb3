/*
 * Works out a bank's currency rate, its weekly update and its money rules, and carries each deal
 * over to the player. Rules such as Deposit and Withdraw check the typed amount and change the
 * bank alone; DepositCash and WithdrawCash call them first and move the player's money only on
 * success. The date and the currency base come from the shared market state, which must be ready
 * before a bank is created.
 */
#include "market/bank.h"

#include <cmath>

#include "market/agent.h"
#include "market/edition_rules.h"
#include "market/market_state.h"
#include "market/model.h"
#include "market/world.h"
#include "toolkit/format.h"
#include "toolkit/random.h"

// The sums are multiplied and then divided once: two kinds with month coefficients 1 and 2 and
// year coefficients 1 and 1 give 3 * 2 / 2 = 3 times valut. The catalogue must not be empty.
double BaseDollCost() {
    const TMarketState& g = Market();
    const TLotIntColl& cat = *g.LotIntCol;
    double monthSum = 0, yearSum = 0;
    for (const TLotInt& kind : cat) {
        monthSum += kind.Mon[std::size_t(g.CurDay / DeltaMonth)];
        yearSum += kind.YearCoef(g.CurYear);
    }
    return g.valut * monthSum * yearSum / double(cat.size());
}

TBank::TBank(double AAktive, double AAccProcent, double ACredProcent)
    : Aktive(std::trunc(AAktive)), AccProcent(std::trunc(AAccProcent)), CredProcent(std::trunc(ACredProcent)) {
    double base = BaseDollCost();
    DollCost = base + RandomInt(100);
}

Settlement TBank::Analysis(const std::string& CityName) {
    TMarketState& g = Market();
    Settlement week;
    // Only the day is compared, so the interest comes round again in later years. It is added
    // before the credit is collected, so it can help pay the debt.
    if (g.CurDay == AccTime && Account > 0) {
        const double p = Account * AccProcent / 100;
        Account += p;
        Aktive += p;
        week.Interest = p;
    }
    if (g.CurDay == CredTime && g.CurYear == CredYear && Credit > 0) {
        const double q = Credit + Credit * CredProcent / 100;
        Credit = 0;
        week.Due = q;
        Aktive += q;
        // A deposit exactly as large as the debt pays it all, yet the bank
        // still asks for the rest of 0.00: the message keeps its strict "<".
        const TEditionRules& words = EditionRules();
        if (q < Account)
            g.Notices.push_back({TNotice::Kind::CreditRepaid, words.CreditRepaid + CityName, 0});
        else
            g.Notices.push_back({TNotice::Kind::CreditToPay,
                                 words.CreditToPayHead + Fix2(q - Account) + words.CreditToPayTail + CityName, 0});
        // The notice above needs the deposit as it was before this payment. A debt of 1200 against
        // a deposit of 500 asks for 700, and the deposit ends at 0, not below.
        week.FromAccount = std::min(q, Account);
        Account -= week.FromAccount;
    }
    return week;
}

double CreditLimit(const TBank& bank) { return bank.Account == 0 ? 100000 : 10 * bank.Account; }

double CreditInterest(const TBank& bank) { return bank.Credit * bank.CredProcent / 100; }

LoanBill GrantCredit(TBank& bank, TypedAmount amount) {
    const TMarketState& g = Market();
    if (!amount) return {Lending::NoNumber};
    if (*amount > CreditLimit(bank)) return {Lending::OverLimit};
    const double v = *amount;
    bank.Credit = v;
    bank.Aktive -= v;
    // Analysis collects only when both day and year match, so the later year keeps the credit from
    // being collected today.
    bank.CredTime = g.CurDay;
    bank.CredYear = int16_t(g.CurYear + 1);
    return {Lending::Lent, Loan{v, bank.Credit * bank.CredProcent / 100 * TimeCredit + bank.Credit}};
}

double RepayCredit(TBank& bank) {
    // The change is taken before the credit is cleared, since the interest depends on it: 100000
    // at 20 % gives -120000.
    const double change = -(bank.Credit + CreditInterest(bank));
    bank.Credit = 0;
    return change;
}

DepositBill Deposit(TBank& bank, double Cash, TypedAmount amount) {
    if (!amount) return {Depositing::NoNumber};
    if (*amount > Cash) return {Depositing::OverCash};
    if (*amount <= 0) return {Depositing::NotPositive};
    const double v = *amount;
    bank.Account += v;
    bank.Aktive += v;
    bank.AccTime = Market().CurDay;
    return {Depositing::Done, v};
}

WithdrawalBill Withdraw(TBank& bank, TypedAmount amount) {
    if (!amount) return {Withdrawal::NoNumber};
    // A typed 0 passes this check even without a deposit and is answered Zero below, as is a
    // negative amount.
    if (*amount > bank.Account) return {bank.Account > 0 ? Withdrawal::OverDeposit : Withdrawal::NoDeposit};
    const double v = *amount;
    if (v <= 0) return {Withdrawal::Zero};
    bank.Account -= v;
    bank.Aktive -= v;
    return {Withdrawal::Done, v};
}

namespace {

// A currency deal of the units typed: refused for no units, or when the
// player lacks what the deal takes (enough(v) says); otherwise the units and
// their worth at the bank's rate.
template <class Enough>
CurrencyBill Deal(const TBank& bank, TypedAmount amount, Enough enough) {
    // The amount is tested before enough is called, so that test sees only units above 0. At a
    // rate of 5.5, 100 units are worth 550, and exactly 550 in cash buys them.
    if (!amount) return {Currency::NoNumber};
    if (*amount <= 0) return {Currency::NotPositive};
    const double v = *amount;
    if (!enough(v)) return {Currency::NotEnough};
    return {Currency::Done, v, v * bank.DollCost};
}

}  // namespace

CurrencyBill BuyCurrency(const TBank& bank, TypedAmount amount, double Cash) {
    return Deal(bank, amount, [&](double v) { return v * bank.DollCost <= Cash; });
}

CurrencyBill SellCurrency(const TBank& bank, TypedAmount amount, double Held) {
    return Deal(bank, amount, [&](double v) { return Held >= v; });
}

Transfer MayTransfer(const TBank& from, const TBank& to) {
    if (&from == &to) return Transfer::SameCity;
    if (from.Account < TransferMinimum) return Transfer::NoMillion;
    return Transfer::Allowed;
}

TransferBill TransferDeposit(TBank& from, TBank& to, TAgent& a, TypedAmount amount) {
    if (!amount) return {Sending::NoNumber};
    if (*amount > from.Account) return {Sending::OverDeposit};
    const double v = *amount;
    // Sending 2000000 delivers 1990000, and the player's total falls by the 10000 kept. The
    // minimum and the two cities are not checked here, so MayTransfer is to be asked first.
    const double arrives = (1 - TransferCommission) * v;
    to.Account += arrives;
    from.Account -= v;
    a.Account = a.Account - v + arrives;
    return {Sending::Sent, TransferCommission * v};
}

DepositBill DepositCash(TAgent& a, TBank& bank, TypedAmount amount) {
    const DepositBill put = Deposit(bank, a.Fortune, amount);
    // The bank has booked the deposit by now or refused it; returning here on a refusal keeps both
    // sides in step.
    if (!put) return put;
    a.Fortune -= put.Amount;
    a.Account += put.Amount;
    return put;
}

WithdrawalBill WithdrawCash(TAgent& a, TBank& bank, TypedAmount amount) {
    const WithdrawalBill w = Withdraw(bank, amount);
    if (w.result != Withdrawal::Done) return w;
    a.Fortune += w.Amount;
    a.Account -= w.Amount;
    return w;
}

LoanBill BorrowCredit(TAgent& a, TBank& bank, TypedAmount amount) {
    const LoanBill lent = GrantCredit(bank, amount);
    if (!lent) return lent;
    a.Fortune += lent.loan.Cash;
    a.Credit += lent.loan.Debt;
    return lent;
}

double RepayCreditEarly(TAgent& a, TBank& bank) {
    const double change = RepayCredit(bank);
    a.Fortune += change;
    a.Credit += change;
    return change;
}

CurrencyBill BuyDollars(TAgent& a, const TBank& bank, TypedAmount amount) {
    const CurrencyBill c = BuyCurrency(bank, amount, a.Fortune);
    if (c.result != Currency::Done) return c;
    a.Valute += c.Units;
    a.Fortune -= c.Money;
    return c;
}

CurrencyBill SellDollars(TAgent& a, const TBank& bank, TypedAmount amount) {
    const CurrencyBill c = SellCurrency(bank, amount, a.Valute);
    if (c.result != Currency::Done) return c;
    a.Valute -= c.Units;
    a.Fortune += c.Money;
    return c;
}

// The result refers to the banks themselves, so it must not outlive them. If There is the player's
// own city, both references name one bank, which MayTransfer answers with SameCity.
TTransfer TransferWith(const TAgent& a, TCity& There, bool outward) {
    TBank& here = *a.Place->Bank;
    TBank& there = *There.Bank;
    return outward ? TTransfer{here, there} : TTransfer{there, here};
}
