#pragma once
// The bank of a city: what it is made of, what its creation draws, and its
// rules. Each rule decides one thing without a window and says what came of
// it; the bank's dialogs ask the player, call the rule and show the answer.

#include <cstdint>
#include <optional>
#include <string>

class TAgent;
class TCity;

// What a week brought a bank, or the banks of the country together: Due the
// credit with its interest that fell due, FromAccount the part of it the
// deposit in its bank paid (the rest is the cash's), Interest the deposit
// interest paid.
struct Settlement {
    double Due = 0;
    double Interest = 0;
    double FromAccount = 0;

    Settlement& operator+=(const Settlement& s) {
        Due += s.Due;
        Interest += s.Interest;
        FromAccount += s.FromAccount;
        return *this;
    }
};

class TBank {
public:
    // Keeps the integer parts of the three values and fixes the bank's currency
    // rate from the catalogue and one draw.
    TBank(double AAktive, double AAccProcent, double ACredProcent);

    // The weekly update: deposit interest on its day, a credit collected when
    // it falls due; what the week brought. What the bank says about a
    // collected credit goes to the market's notices.
    Settlement Analysis(const std::string& CityName);

    double Aktive;
    double Credit = 0;
    double Account = 0;
    double AccProcent;
    double CredProcent;
    double DollCost;
    int16_t AccTime = 0;
    int16_t CredTime = 0;
    int16_t CredYear = 0;
};

// The currency rate of a new bank before its random addend: the currency base
// times the sums of this month's and this year's coefficients over the
// catalogue, divided by the number of kinds.
double BaseDollCost();

// The rules below take the amount the player typed into the bank's number
// entry as the screen read it: none when what was typed is no number.
using TypedAmount = std::optional<double>;

// Credit: its limit (100000 without a deposit, otherwise ten times the
// deposit in this bank), which the bank offers.
double CreditLimit(const TBank& bank);
// The interest of the outstanding credit for its one-year term.
double CreditInterest(const TBank& bank);
// A credit lent: the cash the player receives and the debt, the credit with
// its interest.
struct Loan {
    double Cash = 0;
    double Debt = 0;
};
// Lends the amount if it is a number within the limit; the credit falls due
// on today's day a year later. Refused (and nothing changed), why: no number
// typed, or more than the limit.
enum class Lending { Lent, NoNumber, OverLimit };
struct LoanBill {
    Lending result = Lending::NoNumber;
    Loan loan{};
    explicit operator bool() const { return result == Lending::Lent; }
};
LoanBill GrantCredit(TBank& bank, TypedAmount amount);
// Repays the outstanding credit now, with the full year's interest, whatever
// the cash; the credit is cleared. Returns what the cash and the debt change
// by: -(credit + interest).
double RepayCredit(TBank& bank);

// Deposit of the amount out of Cash: accepted when it is a number above 0
// and no more than the cash; the amount put in, or why not (then 0). Every
// deposit moves the interest day to today.
enum class Depositing { Done, NoNumber, NotPositive, OverCash };
struct DepositBill {
    Depositing result = Depositing::NoNumber;
    double Amount = 0;
    explicit operator bool() const { return result == Depositing::Done; }
};
DepositBill Deposit(TBank& bank, double Cash, TypedAmount amount);

// A withdrawal from the deposit: Done with the amount taken out, or why not
// (the amount then 0): no number typed, no deposit in this bank, more than
// the deposit, or nothing asked for.
enum class Withdrawal { Done, NoNumber, NoDeposit, OverDeposit, Zero };
struct WithdrawalBill {
    Withdrawal result = Withdrawal::NoNumber;
    double Amount = 0;
};
WithdrawalBill Withdraw(TBank& bank, TypedAmount amount);

// A currency deal: Done with the units and their worth at the bank's rate,
// or why not (both then 0): no number typed, no units asked for, or not
// enough cash (buying) or currency (selling).
enum class Currency { Done, NoNumber, NotPositive, NotEnough };
struct CurrencyBill {
    Currency result = Currency::NoNumber;
    double Units = 0;
    double Money = 0;
};
// Buying the units of currency with Cash: Money is their cost.
CurrencyBill BuyCurrency(const TBank& bank, TypedAmount amount, double Cash);
// Selling the units out of the Held units of currency: Money is what they
// bring.
CurrencyBill SellCurrency(const TBank& bank, TypedAmount amount, double Held);

// Transfers between the deposits of two cities: the sending deposit must
// hold a million, and 0.5 % of the amount sent stays with the banks.
constexpr double TransferMinimum = 1000000;
constexpr double TransferCommission = 0.005;
enum class Transfer { Allowed, SameCity, NoMillion };
Transfer MayTransfer(const TBank& from, const TBank& to);
// Sends the amount from one deposit to the other; the player's deposit
// total loses the commission, which is returned. Refused (nothing changed),
// why: no number typed, or more than the sending deposit.
enum class Sending { Sent, NoNumber, OverDeposit };
struct TransferBill {
    Sending result = Sending::NoNumber;
    double Fee = 0;
    explicit operator bool() const { return result == Sending::Sent; }
};
TransferBill TransferDeposit(TBank& from, TBank& to, TAgent& a, TypedAmount amount);

// The player at the bank. Each operation takes the amount the player typed,
// lets the bank's rule above decide, and moves the money on the player's side
// with the bank's: the cash (Fortune), the deposits' total (Account), the
// credit debt (Credit) and the currency (Valute). Refused, nothing moves.

// A deposit out of the cash: the amount put in.
DepositBill DepositCash(TAgent& a, TBank& bank, TypedAmount amount);
// A withdrawal into the cash.
WithdrawalBill WithdrawCash(TAgent& a, TBank& bank, TypedAmount amount);
// A credit into the cash, its debt with the interest added to the player's:
// the loan.
LoanBill BorrowCredit(TAgent& a, TBank& bank, TypedAmount amount);
// The credit repaid now out of the cash (which may go negative): the change
// of the cash, -(credit + interest).
double RepayCreditEarly(TAgent& a, TBank& bank);
// Currency bought with the cash, and sold for cash.
CurrencyBill BuyDollars(TAgent& a, const TBank& bank, TypedAmount amount);
CurrencyBill SellDollars(TAgent& a, const TBank& bank, TypedAmount amount);

// The two deposits of a transfer between the player's city and city There:
// outward the money leaves here for There, otherwise it comes here from There.
struct TTransfer {
    TBank& From;
    TBank& To;
};
TTransfer TransferWith(const TAgent& a, TCity& There, bool outward);
