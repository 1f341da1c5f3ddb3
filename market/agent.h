#pragma once
// The player: money in four forms, the lots carried, the city.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "market/lot.h"

class TCity;

// The lots a player can carry: the capacity of the player's collection.
constexpr int kAgentLots = 10;

// The totals (cash + deposits - credit) from which the wealth levels 2, 3
// and 4 begin.
constexpr std::array<double, 3> LevelThresholds = {1000000, 10000000, 100000000};

class TAgent {
public:
    TAgent(const std::string& AName, double AFortune, TCity* APlace);
    ~TAgent();

    // Cash + deposits - credit: what the wealth level is decided on.
    double Wealth() const;

    std::string Name;
    double Fortune;
    double Credit = 0;
    double Account = 0;
    double Valute = 0;
    double Seleng = 0;
    std::unique_ptr<TLotColl> LotCollHave;  // capacity kAgentLots, never grown
    TCity* Place;                           // not owned
};

// The wealth level 1..4 of a total.
int16_t LevelOf(double total);
