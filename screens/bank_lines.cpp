/*
 * Turns a bank's figures into finished text for its windows, with no window involved. The words
 * come from the edition and DueDate serves both the information lines and the due notice, so the
 * two word a date alike.
 */
#include "screens/bank_lines.h"

#include "market/bank.h"
#include "market/world.h"
#include "screens/edition.h"
#include "toolkit/format.h"

// Both members are references into the edition, which must outlive this object.
BankLines::BankLines(const TEdition& edition) : t_(edition.Bank), yearWord_(edition.Date.YearWord) {}

std::string BankLines::DueDate(const TBank& bank) const { return DateText(bank.CredTime, bank.CredYear) + yearWord_; }

std::vector<std::string> BankLines::Info(const TBank& bank) const {
    const bool credit = bank.Credit > 0;
    // The entries keep fixed places: a figure that does not apply becomes a blank or a "none"
    // text, so the count stays at eight.
    return {
        t_.CreditRate + Fix2(bank.CredProcent) + t_.CreditRateTail,
        credit ? t_.CreditTaken + Fix2(bank.Credit) + t_.CreditTakenTail : t_.NoCredit,
        credit ? t_.CreditDate + DueDate(bank) : " ",
        " ",
        t_.CurrencyRate + Fix2(bank.DollCost),
        " ",
        t_.AccountRate + Fix2(bank.AccProcent) + t_.AccountRateTail,
        bank.Account > 0 ? t_.InAccount + Fix2(bank.Account) : t_.NoAccount,
    };
}

std::vector<std::string> BankLines::CreditGranted(const TBank& bank, const std::string& typed) const {
    return {
        bank.Account == 0 ? " " : t_.Welcome,
        t_.Granted + typed + t_.GrantedTail,
        t_.GrantedTerm,
        t_.GrantedInterest + Fix2(CreditInterest(bank)) + t_.GrantedInterestTail,
    };
}

std::string BankLines::CreditDue(const TBank& bank) const { return t_.Due + DueDate(bank) + t_.DueTail; }
