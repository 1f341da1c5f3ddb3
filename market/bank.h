#pragma once
// The bank of a city: what it is made of, what its creation draws, and its
// rules. Each rule decides one thing without a window and says what came of
// it; the bank's dialogs ask the player, call the rule and show the answer.

#include <cstdint>
#include <optional>
#include <string>

#include "toolkit/collection.h"

class TAgent;
class TCity;

class TBank : public TObject {
public:
    // Keeps the integer parts of the three values and fixes the bank's currency
    // rate from the catalogue and one draw.
    TBank(double AAktive, double AAccProcent, double ACredProcent);

    // The weekly update: deposit interest on its day, a credit collected when
    // it falls due. Due is the credit with its interest that fell due this
    // week, FromAccount the part of it the deposit in this bank paid (the rest
    // is the cash's), Interest the deposit interest paid. What the bank says
    // about a collected credit goes to the market's notices.
    void Analysis(double& Due, double& Interest, const std::string& CityName, double& FromAccount);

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
// Lends the amount if it is a number within the limit: Cash is what the
// player receives, Debt what the player owes with the interest; the credit
// falls due on today's day a year later. False (and nothing changed) if the
// bank cannot give it.
bool GrantCredit(TBank& bank, TypedAmount amount, double& Cash, double& Debt);
// Repays the outstanding credit now, with the full year's interest, whatever
// the cash: Cash = Debt = -(credit + interest); the credit is cleared.
void RepayCredit(TBank& bank, double& Cash, double& Debt);

// Deposit of the amount out of Cash: accepted when it is a number above
// 0 and no more than the cash. Every deposit moves the interest day to today.
bool Deposit(TBank& bank, double Cash, TypedAmount amount, double& Amount);

enum class Withdrawal { Done, NotThere, Zero };
// Withdrawal of the amount from the deposit.
Withdrawal Withdraw(TBank& bank, TypedAmount amount, double& Amount);

enum class Currency { Done, BadAmount, NotEnough };
// Buying the units of currency with Money, the cash on entry; on Done
// Units and Money are the units bought and their cost, otherwise both 0.
Currency BuyCurrency(const TBank& bank, TypedAmount amount, double& Units, double& Money);
// Selling the units out of Units, the currency on entry; on Done Units
// and Money are the units sold and the money received, otherwise both 0.
Currency SellCurrency(const TBank& bank, TypedAmount amount, double& Units, double& Money);

// Transfers between the deposits of two cities: the sending deposit must
// hold a million, and 0.5 % of the amount sent stays with the banks.
constexpr double TransferMinimum = 1000000;
constexpr double TransferCommission = 0.005;
enum class Transfer { Allowed, SameCity, NoMillion };
Transfer MayTransfer(const TBank& from, const TBank& to);
// Sends the amount from one deposit to the other; the player's deposit
// total loses the commission, which Fee returns. False (nothing changed) when
// the amount is not a number or more than the sending deposit.
bool TransferDeposit(TBank& from, TBank& to, TAgent& a, TypedAmount amount, double& Fee);

// The player at the bank. Each operation takes the amount the player typed,
// lets the bank's rule above decide, and moves the money on the player's side
// with the bank's: the cash (Fortune), the deposits' total (Account), the
// credit debt (Credit) and the currency (Valute). Refused, nothing moves and
// the amounts are 0.

// A deposit out of the cash; Amount the amount put in.
bool DepositCash(TAgent& a, TBank& bank, TypedAmount amount, double& Amount);
// A withdrawal into the cash; Amount the amount taken out.
Withdrawal WithdrawCash(TAgent& a, TBank& bank, TypedAmount amount, double& Amount);
// A credit into the cash, its debt with the interest added to the player's;
// Cash the amount lent.
bool BorrowCredit(TAgent& a, TBank& bank, TypedAmount amount, double& Cash);
// The credit repaid now out of the cash (which may go negative); Cash the
// change of the cash, -(credit + interest).
void RepayCreditEarly(TAgent& a, TBank& bank, double& Cash);
// Currency bought with the cash: Units bought, Money their cost.
Currency BuyDollars(TAgent& a, const TBank& bank, TypedAmount amount, double& Units, double& Money);
// Currency sold for cash: Units sold, Money received.
Currency SellDollars(TAgent& a, const TBank& bank, TypedAmount amount, double& Units, double& Money);

// The two deposits of a transfer between the player's city and city There:
// outward the money leaves here for There, otherwise it comes here from There.
struct TTransfer {
    TBank& From;
    TBank& To;
};
TTransfer TransferWith(const TAgent& a, TCity& There, bool outward);
