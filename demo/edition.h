#pragma once
// The demo edition: its record of words, sizes and switches, its bank's
// counter, and its start. The program torv-demo is this folder's main.cpp.

#include <string>
#include <vector>

#include "market/bank.h"
#include "screens/edition.h"

class TAgent;
class TBank;

namespace demo {

// The demo's record: the full game's where the two agree.
const TEdition& Edition();

// The demo's start, first thing in its main: the record, the bank's counter
// and the recorded play of DEMO.REC before the visitor's own input.
void Start();

// The demo's credit: a fixed loan of 100000 that can be taken again and
// again. The bank's own credit stays untouched; the player's recorded credit
// grows by the 178000 the bank's letter announces for repayment (the loan
// and its 78000 of interest).
constexpr double Credit = 100000, CreditInterest = 78000;
Loan GrantCredit();
// The loan into the player's cash and credit: the amount lent.
double BorrowCredit(TAgent& a);
// The letter of the loan, in the bank's words.
std::vector<std::string> CreditLines(const TBank& bank, const BankTexts& t);
// The bank's counter of the demo (demo/bank.cpp): the loan, and the accounts
// and the currency left to the full game.
void UseDemoBank();

}  // namespace demo
