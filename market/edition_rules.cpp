/*
 * Builds the full game's rules record and keeps a pointer to the record in force. Readers go
 * through EditionRules(), which falls back on the full game's record while none has been set; the
 * two goods-name lookups read their table from there too, so they follow the edition chosen at the
 * time of the call.
 */
#include "market/edition_rules.h"

#include <iterator>

#include "platform/cp866.h"

namespace {

TEditionRules MakeFullRules() {
    // The key list from an array of its own: GCC 12 misreads a long
    // initializer list of strings inside this one as an overflow
    // (-Wstringop-overflow).
    static const char* const kKeys[] = {
        "Ключи \"Торвела\"",
        "",
        " TORV.EXE [/COM1|/COM2|/PS2] [/R=N] [/M=файл_модели] [файл_игры]",
        "",
        " /COM1 - \"мышь\" на COM1:",
        " /COM2 - \"мышь\" на COM2:",
        " /PS2  - PS/2 \"мышь\"",
        " /R=N  - запуск ГСЧ с числа N",
        " /M=файл_модели- загрузить модель из файла TASK\\файл_модели",
        " /L=RU|EN - язык игры: русский или английский",
        " файл_игры - загрузить игру из файла SAVE\\файл_игры",
        "",
    };
    TEditionRules r;
    r.KeyList.assign(std::begin(kKeys), std::end(kKeys));
    r.CityNames = {"Пенза"_cp, "Тамбург"_cp, "Б. Банкировка"_cp, "Санкт-Брокерск"_cp, "Имперск"_cp, "Столицыно"_cp};
    r.MonthNames = {"январь"_cp, "февраль"_cp, "март"_cp,     "апрель"_cp,  "май"_cp,    "июнь"_cp,
                    "июль"_cp,   "август"_cp,  "сентябрь"_cp, "октябрь"_cp, "ноябрь"_cp, "декабрь"_cp};
    // Ends in a blank because a city name follows directly; the two CreditToPay pieces likewise
    // enclose an amount.
    r.CreditRepaid = "Вы выплатили кредит взятый в банке г. "_cp;
    r.CreditToPayHead = "Вам надо внести "_cp;
    r.CreditToPayTail = " монет за кредит взятый в г. "_cp;
    return r;
}

const TEditionRules* gRules = nullptr;

}  // namespace

const TEditionRules& FullEditionRules() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TEditionRules full = MakeFullRules();
    return full;
}

const TEditionRules& EditionRules() { return gRules ? *gRules : FullEditionRules(); }

void SetEditionRules(const TEditionRules& r) { gRules = &r; }

std::string GoodsNameShown(const std::string& modelName) {
    const auto& names = EditionRules().GoodsNames;
    const auto it = names.find(modelName);
    return it == names.end() ? modelName : it->second;
}

// Searches the table by value, so when two models share a shown name the first in key order wins.
// A name not found comes back unchanged, which mirrors GoodsNameShown for untranslated goods.
std::string GoodsNameOfModel(const std::string& shown) {
    for (const auto& [model, name] : EditionRules().GoodsNames)
        if (name == shown) return model;
    return shown;
}
