#pragma once
// The bank's windows: the bank screen, the bank's information window and the
// dialogs of its operations. Each dialog asks the player, lets the rule of the
// player at the bank (market/bank.h) decide and move the money, and shows the
// answer; the amounts come back for the bank screen's sound.

#include <optional>
#include <string>

#include "screens/bank_counter.h"

class TAgent;
class TBank;

// The bank screen of the player's city (TAgent.InBank), until it is closed.
void InBank(TAgent& a);

// The bank's information window (TBank.PutInfo), with the advert step; left
// open.
void PutInfo(TBank& bank);

// The credit dialog: Cash the change of the player's cash (negative for an
// early repayment, 0 for nothing).
void TakeCredit(TAgent& a, TBank& bank, double& Cash);
// The deposit dialog out of the cash; Amount the amount deposited.
void PutAccount(TAgent& a, TBank& bank, double& Amount);
// The withdrawal dialog; Amount the amount withdrawn.
void GetAccount(TAgent& a, TBank& bank, double& Amount);
// Currency bought with the cash: the units and their cost.
void BuyDoll(TAgent& a, TBank& bank, double& Units, double& Money);
// Currency sold: the units and the money.
void SaleDoll(TAgent& a, TBank& bank, double& Units, double& Money);

// The largest amount a player may type: longer numbers are refused as not
// numbers at all, so no rule ever sees a figure it cannot hold exactly.
constexpr int kAmountDigits = 15;
// The amount the player typed into one of the bank's number entries: none
// for an empty text, anything but digits, or more than kAmountDigits
// significant digits (leading zeros are none).
std::optional<double> AmountOf(const std::string& typed);

// The bank's counter the bank screen serves through: screens/bank_counter.h.
