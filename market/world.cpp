/*
 * Holds the tables of the game's world and builds its cities, each owning a warehouse, a bank and
 * an exchange. TCountry creates the cities from the name and position tables, and its weekly
 * Analysis runs each city's institutions in turn, adding up the banks' settlements.
 */
#include "market/world.h"

#include "market/bank.h"
#include "market/depot.h"
#include "market/edition_rules.h"
#include "market/stock.h"
#include "platform/cp866.h"
#include "toolkit/format.h"
#include "toolkit/random.h"

const std::array<std::string, 6>& NameCity() { return EditionRules().CityNames; }

const std::array<MapPosition, 6> CoorCity = {{{20, 52}, {304, 12}, {133, 183}, {261, 219}, {453, 145}, {585, 94}}};

const std::array<std::string, 12>& Mon_Name() { return EditionRules().MonthNames; }

const std::array<double, 5> CostLife = {0, 500, 5000, 50000, 500000};

std::string DateText(int curDay, int curYear) {
    // Day 45 gives index 1, the second month; curDay must stay within 0..359 to index the twelve
    // names.
    return Mon_Name()[std::size_t(curDay / DeltaMonth)] + " " + NumText(curYear + 1991);
}

TCity::TCity(const std::string& name, int16_t x, int16_t y) : Name(name), XS(x), YS(y) {
    // Each draw has its own statement because C++ leaves the evaluation order of function
    // arguments open, and the order decides which value gets which random number.
    double capacity = GeneratVar(VolumeLow, VolumeHigh);
    double feeRate = GeneratVar(CostKeepLow, CostKeepHigh);
    Depot = std::make_unique<TDepot>(capacity, feeRate);
    double assets = GeneratVar(AktiveLow, AktiveHigh);
    double depositRate = GeneratVar(AccProcLow, AccProcHigh);
    double creditRate = GeneratVar(CredProcLow, CredProcHigh);
    Bank = std::make_unique<TBank>(assets, depositRate, creditRate);
    Stock = std::make_unique<TStock>();
}

TCity::~TCity() {
    Depot.reset();
    Bank.reset();
    Stock.reset();
}

Settlement TCity::Analysis() {
    Depot->Analysis();
    const Settlement week = Bank->Analysis(Name);
    Stock->Analysis();
    return week;
}

TCountry::TCountry() : TCollection<TCity>(kolCity) {
    for (int i = 0; i < kolCity; ++i) Insert(std::make_unique<TCity>(NameCity()[i], CoorCity[i].x, CoorCity[i].y));
}

Settlement TCountry::Analysis() {
    Settlement week;
    for (int i = 0; i < kolCity; ++i) week += At(i)->Analysis();
    return week;
}
