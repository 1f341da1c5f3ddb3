#pragma once
// The lines of the bank's windows that a bank's figures make, in the bank's
// words (screens/bank_texts.h): the information window's, the letter of a
// credit granted, the day a running credit falls due. Apart from the bank
// screen, so that whatever wants them without a window (the saved games'
// fuzzer) makes them alone.

#include <string>
#include <vector>

class TBank;
struct BankTexts;
struct TEdition;

class BankLines {
public:
    // The edition's bank words and its word after a date's year.
    explicit BankLines(const TEdition& edition);

    // The information window's eight lines.
    std::vector<std::string> Info(const TBank& bank) const;
    // The letter of a credit granted of the amount typed, as it was typed.
    std::vector<std::string> CreditGranted(const TBank& bank, const std::string& typed) const;
    // " кредит взятый до - <month> <year> года."
    std::string CreditDue(const TBank& bank) const;

private:
    // "<month> <year> года": the day a credit falls due.
    std::string DueDate(const TBank& bank) const;

    const BankTexts& t_;
    const std::string& yearWord_;
};
