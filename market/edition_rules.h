#pragma once
// The part of the edition (the full game, or the demo) that the layers under
// the screens read: the rules' switches and what the start needs. The
// screens' record of the edition (screens/edition.h) holds one of these and
// hands it down when the edition is chosen; the full game's is in force until
// then.

#include <array>
#include <map>
#include <string>
#include <vector>

struct TEditionRules {
    bool StillMarkets = false;  // the cities' weekly update does not run: prices and offers stay
    bool SaveCities = true;     // a saved game holds the warehouses' and banks' records

    std::string RecordedInput;         // the file the keyboard mouse plays first, "" for none
    std::vector<std::string> KeyList;  // the "?" key list, in the program's encoding

    // The words of the country, in CP866: its six cities and the months of
    // its calendar, and the names a language gives the goods of the built-in
    // models (the model's own name to the language's; a name without one
    // stays as the model writes it).
    std::array<std::string, 6> CityNames;
    std::array<std::string, 12> MonthNames;
    std::map<std::string, std::string> GoodsNames;

    // The bank's notices of a credit fallen due, in CP866: "Вы выплатили
    // кредит взятый в банке г. Пенза" when the account paid it, else "Вам
    // надо внести 60000.00 монет за кредит взятый в г. Пенза".
    std::string CreditRepaid;
    std::string CreditToPayHead, CreditToPayTail;
};

// A kind of goods as the language played names it, from the model's own
// name, and back: the saved games keep the model's names, so that a game
// saved in one language loads in another.
std::string GoodsNameShown(const std::string& modelName);
std::string GoodsNameOfModel(const std::string& shown);

// The full game's.
const TEditionRules& FullEditionRules();

// The running edition's; SetEditionRules chooses it (the record must outlive its use).
const TEditionRules& EditionRules();
void SetEditionRules(const TEditionRules& r);
