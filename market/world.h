#pragma once
// The world of the game: its constants and tables, the six cities of the
// country with their institutions.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/collection.h"

class TDepot;
class TBank;
class TStock;
struct Settlement;

constexpr int16_t kolCity = 6;
constexpr int16_t DeltaDate = 5;
constexpr int16_t DeltaMonth = 30;
constexpr int16_t YearDate = 360;
constexpr int16_t SumYear = 11;
constexpr double InitSumMoney = 100000;
constexpr double VolumeLow = 1000000, VolumeHigh = 100000000;
constexpr double AktiveLow = 1000000, AktiveHigh = 100000000;
constexpr double AccProcLow = 15, AccProcHigh = 30;
constexpr double CredProcLow = 30, CredProcHigh = 150;
constexpr int16_t TimeCredit = 1;
constexpr int16_t InfoCost = 1000;
constexpr int16_t kolLotLow = 3, kolLotHigh = 9;
constexpr int16_t CostPassageUnit = 3;
constexpr double CostBaggageUnit = 0.2;
constexpr double CostKeepLow = 0.1, CostKeepHigh = 0.7;

// A city's place on the travel map.
struct MapPosition {
    int16_t x, y;
};

// The tables hold CP866 text.
const std::array<std::string, 6>& NameCity();
extern const std::array<MapPosition, 6> CoorCity;
const std::array<std::string, 12>& Mon_Name();
extern const std::array<double, 5> CostLife;  // index 1..4 (0 unused)

// The month name of a day of the year and the calendar year of a game year:
// "февраль 1992".
std::string DateText(int curDay, int curYear);

// A city with its warehouse, bank and exchange.
class TCity {
public:
    // Draws the institutions' values in the fixed order of the game: warehouse
    // capacity and fee rate, bank assets, deposit rate and credit rate, each
    // followed by what the institution's own creation draws.
    TCity(const std::string& name, int16_t x, int16_t y);
    ~TCity();

    // The city's part of the weekly turn; what its bank collected and paid
    // this week.
    Settlement Analysis();

    std::string Name;
    int16_t XS, YS;
    std::unique_ptr<TDepot> Depot;
    std::unique_ptr<TBank> Bank;
    std::unique_ptr<TStock> Stock;
};

// The six cities, at indexes 0..5 in the order of NameCity.
class TCountry : public TCollection<TCity> {
public:
    TCountry();

    // The weekly turn of the cities in order; the sum of what their banks
    // collected and paid.
    Settlement Analysis();
};
