#pragma once
// The bank screen: the bank's information window with its advert, and the
// dialogs of its operations. Each dialog asks the player, lets the rule of the
// player at the bank (market/bank.h) decide and move the money, and shows the
// answer; the amounts come back for the bank screen's sound. The screen
// serves through the session's counter (screens/bank_counter.h), which an
// edition that serves less replaces.

#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"
#include "screens/bank_counter.h"
#include "screens/bank_lines.h"
#include "toolkit/window.h"

class Session;
class TAgent;
class TBank;
struct BankTexts;

// The bank's commands, numbered as its icons stand.
enum class BankCommand { Withdraw = 1, Deposit, Credit, BuyCurrency, SellCurrency, SendMoney, FetchMoney, Help };

// The largest amount a player may type: longer numbers are refused as not
// numbers at all, so no rule ever sees a figure it cannot hold exactly.
constexpr int kAmountDigits = 15;
// The amount the player typed into one of the bank's number entries: none
// for an empty text, anything but digits, or more than kAmountDigits
// significant digits (leading zeros are none).
std::optional<double> AmountOf(const std::string& typed);

class Bank {
public:
    explicit Bank(Session& session);

    // The bank screen of the player's city (TAgent.InBank), until the player
    // closes it.
    void InBank(TAgent& a);
    // The bank's information window (TBank.PutInfo) with the advert step:
    // opened, or brought forward when it is open, and drawn with the bank's
    // figures. It stays open until the player closes it or the screen goes.
    void PutInfo(TBank& bank);
    // The information window, when it is open, held until the player closes
    // it (the city information's way).
    void HoldInfo();

    // The full game's dialogs, each over the information window, which
    // closes as the dialog ends. The credit: the change of the player's cash
    // (negative for an early repayment, 0 for nothing).
    double TakeCredit(TAgent& a, TBank& bank);
    // A deposit out of the cash: the amount deposited.
    double PutAccount(TAgent& a, TBank& bank);
    // A withdrawal: the amount withdrawn.
    double GetAccount(TAgent& a, TBank& bank);
    // Currency bought with the cash, and sold.
    CurrencyDeal BuyDoll(TAgent& a, TBank& bank);
    CurrencyDeal SaleDoll(TAgent& a, TBank& bank);

    // One of the bank's letters, titled as they are ("Информация"), drawn
    // and held until the player closes it.
    void Inform(const std::string& key, gr::Rect placement, const std::vector<std::string>& lines);
    // The bank's words, for a counter's letters and messages.
    const BankTexts& Texts() const { return t_; }

private:
    void ShowDeal(const TBank& bank);
    void CloseInfo();
    std::string NoNumber(const std::string& typed) const;
    std::string DepositLine(const TBank& bank) const;
    // lacking(units) says why the units typed are more than the player has.
    template <typename Rule, typename Short>
    CurrencyDeal CurrencyDialog(TAgent& a, TBank& bank, const std::string& prompt, const std::string& badAmount,
                                Rule rule, Short lacking);
    void MoveMoney(TAgent& a, bool outward);
    void Help();

    Session& session_;
    const BankTexts& t_;
    BankLines lines_;
    std::optional<Window> info_;  // the information window, once opened
};
