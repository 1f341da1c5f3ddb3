#pragma once
// The player: money in four forms, the lots carried, the city.

#include <memory>
#include <string>
#include <vector>

#include "market/lot.h"

class TCity;

class TAgent : public TObject {
public:
    TAgent(const std::string& AName, double AFortune, TCity* APlace);
    ~TAgent();

    // The status window "agent" (opened, or brought to the front); it stays
    // open for its owner to run.
    void PutInfo();

    // The exchange screen of the player's city, until the player closes it.
    void InStock();

    // Cash + deposits - credit: what the wealth level is decided on.
    double Wealth() const;

    std::string Name;
    double Fortune;
    double Credit = 0;
    double Account = 0;
    double Valute = 0;
    double Seleng = 0;
    std::unique_ptr<TLotColl> LotCollHave;  // capacity 10
    TCity* Place;                           // not owned
};

// The wealth level 1..4 of a total.
int16_t LevelOf(double total);

// "Ваше состояние на февраль 1992 года".
std::string StatusTitle(int curDay, int curYear);

// The eight text lines of the status window at wealth level lev.
std::vector<std::string> StatusLines(const TAgent& agent, int lev);
