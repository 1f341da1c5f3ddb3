// The bank's rules without a window: credit, deposit, withdrawal, currency,
// transfers and the weekly settlement of interest and credits; the player's
// money moving with the bank's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "market/bank.h"
#include "market_fixture.h"
#include "platform/cp866.h"

namespace {

// Exercises the bank's rules on a small market built by the fixture, at two levels. Functions such
// as GrantCredit, Deposit and BuyCurrency are given a bank and figures and answer with a bill
// holding a result and amounts, while DepositCash, BorrowCredit and their like also move the
// player's own money. Deposits and credits are stamped with the market's current date, and the
// weekly Analysis compares that stamp with the date of the settlement. Tests therefore set the
// date first, then act, then settle.
class Bank : public MarketFixture {
protected:
    TBank& bank(int city = 0) { return *country().At(city)->Bank; }

    // One weekly update of the bank of city 0 on the given date.
    Settlement Week(int day, int year) {
        // The date stays set after the call, so a later deposit or credit in the same test is
        // stamped with it.
        market().CurDay = int16_t(day);
        market().CurYear = int16_t(year);
        return bank().Analysis(country().At(0)->Name);
    }
};

TEST_F(Bank, CreditOf50000At78PercentFallsDueAYearLater) {
    TBank& b = bank();
    b.CredProcent = 78;
    market().CurDay = 100;
    market().CurYear = 1;
    const LoanBill lent = GrantCredit(b, 50000);
    ASSERT_TRUE(lent);
    EXPECT_EQ(lent.loan.Cash, 50000);
    // A year's interest is added at once: 50000 + 50000 * 78 / 100 = 89000.
    EXPECT_EQ(lent.loan.Debt, 89000);
    EXPECT_EQ(CreditInterest(b), 39000);
    EXPECT_EQ(b.CredTime, 100);
    EXPECT_EQ(b.CredYear, 2);

    // The day matches but the year is still 1, and the credit is due in year 2. Day and year must
    // both agree.
    EXPECT_EQ(Week(100, 1).Due, 0);  // the day it was taken
    EXPECT_EQ(Week(95, 2).Due, 0);
    EXPECT_EQ(Week(100, 2).Due, 89000);
    // The settlement clears the credit, which is why the same day a year later finds nothing to
    // collect.
    EXPECT_EQ(b.Credit, 0);
    EXPECT_EQ(Week(100, 3).Due, 0);  // collected once only
}

TEST_F(Bank, CreditOfferFollowsTheDeposit) {
    TBank& b = bank();
    // Without a deposit the limit is a flat 100000.
    EXPECT_EQ(CreditLimit(b), 100000);
    EXPECT_EQ(GrantCredit(b, 100001).result, Lending::OverLimit);
    EXPECT_EQ(GrantCredit(b, std::nullopt).result, Lending::NoNumber);
    EXPECT_EQ(b.Credit, 0);

    b.Account = 5000;
    // With a deposit the limit is ten times its sum, so 5000 brings it down to 50000, below what a
    // customer without a deposit may borrow.
    EXPECT_EQ(CreditLimit(b), 50000);
    EXPECT_EQ(GrantCredit(b, 50001).result, Lending::OverLimit);
    EXPECT_TRUE(GrantCredit(b, 50000));

    // The first bank now has a credit and a deposit, so the full flat limit is tried at an
    // untouched one.
    TBank& other = bank(1);
    const LoanBill whole = GrantCredit(other, 100000);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole.loan.Cash, 100000);
}

TEST_F(Bank, EarlyRepaymentChargesTheWholeYearsInterest) {
    TBank& b = bank();
    b.CredProcent = 78;
    ASSERT_TRUE(GrantCredit(b, 50000));
    // The result is the change to the player's cash, hence negative. No day has passed, yet the
    // full 39000 of interest is charged.
    EXPECT_EQ(RepayCredit(b), -89000);
    EXPECT_EQ(b.Credit, 0);
}

TEST_F(Bank, DepositsAndWithdrawals) {
    TBank& b = bank();
    const double aktive = b.Aktive;
    const std::pair<TypedAmount, Depositing> refusals[] = {
        {0, Depositing::NotPositive}, {100001, Depositing::OverCash}, {std::nullopt, Depositing::NoNumber}};
    // Each refusal has its own reason and leaves the amount at 0; 100001 is one more than the cash
    // offered.
    for (const auto& [typed, why] : refusals) {
        const DepositBill refused = Deposit(b, 100000, typed);
        EXPECT_EQ(refused.result, why) << typed.value_or(-1);
        EXPECT_EQ(refused.Amount, 0);
    }
    // An empty account is reported as such, before the amount is compared with it.
    EXPECT_EQ(Withdraw(b, 1).result, Withdrawal::NoDeposit);
    EXPECT_EQ(b.Account, 0);
    market().CurDay = 40;
    EXPECT_EQ(Deposit(b, 100000, 100000).Amount, 100000);  // all the cash
    EXPECT_EQ(b.Account, 100000);
    // The bank's Aktive rises and falls by the same sums as the deposit.
    EXPECT_EQ(b.Aktive, aktive + 100000);
    EXPECT_EQ(b.AccTime, 40);

    EXPECT_EQ(Withdraw(b, 100001).result, Withdrawal::OverDeposit);
    EXPECT_EQ(Withdraw(b, std::nullopt).result, Withdrawal::NoNumber);
    // Withdrawing 0 is neither Done nor an error about the amount: it has a result of its own and
    // moves nothing.
    const WithdrawalBill zero = Withdraw(b, 0);
    EXPECT_EQ(zero.result, Withdrawal::Zero);
    EXPECT_EQ(zero.Amount, 0);
    const WithdrawalBill done = Withdraw(b, 30000);
    EXPECT_EQ(done.result, Withdrawal::Done);
    EXPECT_EQ(done.Amount, 30000);
    EXPECT_EQ(b.Account, 70000);
    EXPECT_EQ(b.Aktive, aktive + 70000);
}

TEST_F(Bank, InterestOnTheDepositsAnniversaryMovedByEveryDeposit) {
    TBank& b = bank();
    b.AccProcent = 20;
    market().CurDay = 100;
    market().CurYear = 1;
    ASSERT_TRUE(Deposit(b, 10000, 10000));
    EXPECT_EQ(Week(95, 2).Interest, 0);
    // 20 % of 10000 is 2000, and it is added to the deposit, so next year's interest is reckoned
    // on it too.
    EXPECT_EQ(Week(100, 2).Interest, 2000);
    EXPECT_EQ(b.Account, 12000);

    market().CurDay = 200;
    ASSERT_TRUE(Deposit(b, 1000, 1000));
    // The second deposit moved the interest day from 100 to 200, so the old day pays nothing. On
    // day 200 the sum is 12000 + 1000 = 13000, and 20 % of it is 2600.
    EXPECT_EQ(Week(100, 3).Interest, 0);
    EXPECT_EQ(Week(200, 3).Interest, 2600);
}

TEST_F(Bank, CurrencyAtItsRate) {
    TBank& b = bank();
    // The rate must be set before the table below, because its bills are worked out while the
    // table is being filled.
    b.DollCost = 1234.56;
    struct Case {
        const char* what;
        CurrencyBill bill;
        Currency result;
        double units, money;
    } cases[] = {
        {"bought with just enough", BuyCurrency(b, 10, 12345.60), Currency::Done, 10, 12345.60},
        {"a coin short", BuyCurrency(b, 10, 12345.59), Currency::NotEnough, 0, 0},
        {"none bought", BuyCurrency(b, 0, 1e9), Currency::NotPositive, 0, 0},
        {"no number to buy", BuyCurrency(b, std::nullopt, 1e9), Currency::NoNumber, 0, 0},
        {"more sold than held", SellCurrency(b, 11, 10), Currency::NotEnough, 0, 0},
        {"none sold", SellCurrency(b, 0, 10), Currency::NotPositive, 0, 0},
        {"sold", SellCurrency(b, 4, 10), Currency::Done, 4, 4938.24},
    };
    // Buying takes the units and then the cash, selling the units and then the holding. Ten units
    // cost exactly 12345.60, so one hundredth less is refused; four sold bring 4938.24.
    for (const Case& c : cases) {
        EXPECT_EQ(c.bill.result, c.result) << c.what;
        EXPECT_EQ(c.bill.Units, c.units) << c.what;
        EXPECT_DOUBLE_EQ(c.bill.Money, c.money) << c.what;
    }
}

TEST_F(Bank, TransfersBetweenCities) {
    TBank &from = bank(0), &to = bank(3);
    from.Account = 999999.99;
    EXPECT_EQ(MayTransfer(from, to), Transfer::NoMillion);
    // The account is still short of a million here, so this answer shows that the same city is
    // ruled out first.
    EXPECT_EQ(MayTransfer(from, from), Transfer::SameCity);

    from.Account = 2500000;
    to.Account = 100;
    // The player's Account is the total over all banks, 2500000 + 100 here, and has to be kept in
    // step by hand.
    agent().Account = 2500100;
    const double aktiveFrom = from.Aktive, aktiveTo = to.Aktive;
    const int16_t timeTo = to.AccTime;
    EXPECT_EQ(MayTransfer(from, to), Transfer::Allowed);
    EXPECT_EQ(TransferDeposit(from, to, agent(), 2500001).result, Sending::OverDeposit);
    EXPECT_EQ(TransferDeposit(from, to, agent(), std::nullopt).result, Sending::NoNumber);
    EXPECT_EQ(from.Account, 2500000);
    const TransferBill sent = TransferDeposit(from, to, agent(), 2000000);
    ASSERT_TRUE(sent);
    EXPECT_EQ(from.Account, 500000);
    // The sender gives up the full 2000000 and the receiver gets it less the fee of 0.5 %: 100 +
    // 2000000 - 10000 = 1990100. The player's total falls by the fee alone.
    EXPECT_DOUBLE_EQ(to.Account, 1990100);
    EXPECT_DOUBLE_EQ(agent().Account, 2490100);
    EXPECT_DOUBLE_EQ(sent.Fee, 10000);
    // Unlike a deposit, a transfer leaves Aktive at both banks and the receiver's interest day as
    // they were.
    EXPECT_EQ(from.Aktive, aktiveFrom);
    EXPECT_EQ(to.Aktive, aktiveTo);
    EXPECT_EQ(to.AccTime, timeTo);
}

// A credit of 50000 at 78 % falls due: the deposit in its bank pays what it
// can, the rest is the cash's, and the bank says which.
TEST_F(Bank, DueCreditIsPaidFromTheDepositFirst) {
    struct Case {
        double account;
        double fromAccount;
        std::string notice;
    } cases[] = {
        {100000, 89000, "Вы выплатили кредит взятый в банке г. Пенза"_cp},
        {30000, 30000, "Вам надо внести 59000.00 монет за кредит взятый в г. Пенза"_cp},
        {0, 0, "Вам надо внести 89000.00 монет за кредит взятый в г. Пенза"_cp},
    };
    for (const Case& c : cases) {
        TBank& b = bank();
        b.CredProcent = 78;
        b.AccTime = 355;  // no interest on the day
        b.Account = c.account;
        // All cases share one market, so earlier notices must go before the count of one below can
        // hold.
        market().Notices.clear();
        market().CurDay = 50;
        market().CurYear = 0;
        ASSERT_TRUE(GrantCredit(b, 50000));
        const Settlement week = Week(50, 1);
        // Due is the whole debt however it is paid. The cash owes Due less FromAccount, for
        // example 89000 - 30000 = 59000 in the second case.
        EXPECT_EQ(week.Due, 89000) << c.account;
        EXPECT_EQ(week.FromAccount, c.fromAccount) << c.account;
        EXPECT_EQ(b.Account, c.account - c.fromAccount) << c.account;
        ASSERT_EQ(market().Notices.size(), 1u);
        EXPECT_EQ(market().Notices[0].text, c.notice);
    }
}

// Each operation of the player at the bank from one state: 100000 in cash,
// 20000 deposited here, 5 units of currency at 1000, credit at 50 %. What is
// done moves the player's cash, deposits, debt and currency with the bank's
// deposit; what is refused moves nothing.
TEST_F(Bank, ThePlayersMoneyMovesWithTheBanks) {
    // Whether the operation was done, and the money it moved.
    struct Moved {
        bool done;
        double money;
    };
    using Op = std::function<Moved(TAgent&, TBank&)>;
    // These adapters bring the different bills to one shape, so that a single loop can check every
    // operation.
    auto taken = [](DepositBill d) { return Moved{bool(d), d.Amount}; };
    auto lent = [](LoanBill l) { return Moved{bool(l), l.loan.Cash}; };
    // The result is compared with Done itself, so that a withdrawal of 0 counts as not done.
    auto withdrawn = [](WithdrawalBill w) { return Moved{w.result == Withdrawal::Done, w.Amount}; };
    auto units = [](auto rule, double typed) {
        // Captured by value, since the returned function runs after the rule and the typed amount
        // have gone out of scope.
        return Op([=](TAgent& a, TBank& b) {
            const CurrencyBill c = rule(a, b, typed);
            return Moved{c.result == Currency::Done, c.Money};
        });
    };
    struct Case {
        const char* what;
        Op op;
        bool done;
        // The money moved comes first, then the player's state afterwards. A credit of 40000 at 50
        // %, for instance, leaves 140000 in cash and a debt of 60000.
        double moved, cash, account, credit, valute;
    } cases[] = {
        {"deposit", [&](TAgent& a, TBank& b) { return taken(DepositCash(a, b, 30000)); }, true, 30000, 70000, 50000, 0,
         5},
        {"deposit of all the cash", [&](TAgent& a, TBank& b) { return taken(DepositCash(a, b, 100000)); }, true, 100000,
         0, 120000, 0, 5},
        {"deposit above the cash", [&](TAgent& a, TBank& b) { return taken(DepositCash(a, b, 100001)); }, false, 0,
         100000, 20000, 0, 5},
        {"withdrawal of the deposit", [&](TAgent& a, TBank& b) { return withdrawn(WithdrawCash(a, b, 20000)); }, true,
         20000, 120000, 0, 0, 5},
        {"withdrawal above the deposit", [&](TAgent& a, TBank& b) { return withdrawn(WithdrawCash(a, b, 20001)); },
         false, 0, 100000, 20000, 0, 5},
        {"withdrawal of 0", [&](TAgent& a, TBank& b) { return withdrawn(WithdrawCash(a, b, 0)); }, false, 0, 100000,
         20000, 0, 5},
        {"credit", [&](TAgent& a, TBank& b) { return lent(BorrowCredit(a, b, 40000)); }, true, 40000, 140000, 20000,
         60000, 5},
        {"credit above ten times the deposit", [&](TAgent& a, TBank& b) { return lent(BorrowCredit(a, b, 200001)); },
         false, 0, 100000, 20000, 0, 5},
        {"credit repaid early with the year's interest",
         [](TAgent& a, TBank& b) {
             // Borrowing ten times the deposit is just allowed and lifts the cash to 300000. The
             // debt with interest is also 300000, so repaying leaves 0.
             EXPECT_TRUE(BorrowCredit(a, b, 200000));
             const double change = RepayCreditEarly(a, b);
             return Moved{b.Credit == 0, change};
         },
         true, -300000, 0, 20000, 0, 5},
        {"currency bought", units(BuyDollars, 30), true, 30000, 70000, 20000, 0, 35},
        {"currency above the cash", units(BuyDollars, 101), false, 0, 100000, 20000, 0, 5},
        {"currency sold", units(SellDollars, 5), true, 5000, 105000, 20000, 0, 0},
        {"currency not held", units(SellDollars, 6), false, 0, 100000, 20000, 0, 5},
    };
    for (const Case& c : cases) {
        // A new market for each case keeps them independent and supplies the 100000 in cash. The
        // references below must be taken after it, as they point into the market just made.
        MakeMarket(SmallModel(), 7);
        TBank& b = bank();
        TAgent& a = agent();
        // With a single deposit in the country, the bank's figure and the player's total are
        // equal, so one expected value serves for both.
        b.Account = a.Account = 20000;
        b.DollCost = 1000;
        b.CredProcent = 50;
        a.Valute = 5;
        const Moved moved = c.op(a, b);
        EXPECT_EQ(moved.done, c.done) << c.what;
        EXPECT_EQ(moved.money, c.moved) << c.what;
        EXPECT_EQ(a.Fortune, c.cash) << c.what;
        EXPECT_EQ(a.Account, c.account) << c.what;
        EXPECT_EQ(b.Account, c.account) << c.what;
        EXPECT_EQ(a.Credit, c.credit) << c.what;
        EXPECT_EQ(a.Valute, c.valute) << c.what;
    }
}

// A transfer from or to another city's deposit: the direction decides which
// bank sends; the player's own city is no transfer at all.
TEST_F(Bank, TransfersGoOutwardOrInward) {
    bank(0).Account = bank(3).Account = 1500000;
    agent().Account = 3000000;
    for (bool outward : {true, false}) {
        const TTransfer t = TransferWith(agent(), *country().At(3), outward);
        // Addresses are compared, which proves that the transfer refers to the banks themselves
        // and not to copies. The player's own city is city 0.
        EXPECT_EQ(&t.From, &bank(outward ? 0 : 3)) << outward;
        EXPECT_EQ(&t.To, &bank(outward ? 3 : 0)) << outward;
        EXPECT_EQ(MayTransfer(t.From, t.To), Transfer::Allowed) << outward;
        const TTransfer home = TransferWith(agent(), *country().At(0), outward);
        EXPECT_EQ(MayTransfer(home.From, home.To), Transfer::SameCity) << outward;
    }
    const TTransfer in = TransferWith(agent(), *country().At(3), false);
    // Inward, city 3 pays 1000000 and city 0 receives 995000 after the fee of 5000, which also
    // comes off the player's total.
    ASSERT_TRUE(TransferDeposit(in.From, in.To, agent(), 1000000));
    EXPECT_EQ(bank(3).Account, 500000);
    EXPECT_EQ(bank(0).Account, 2495000);
    EXPECT_EQ(agent().Account, 2995000);
}

}  // namespace
