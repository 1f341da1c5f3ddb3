#pragma once
// The warehouse of a city. Here: what it is made of; its screen, storing and
// its weekly disaster join with the warehouse's own work.

#include <memory>

#include "market/world.h"  // TInt
#include "market/lot.h"

class TDepot : public TObject {
public:
    // Keeps the integer part of the capacity and the fee rate as it is.
    TDepot(double AVolume, double ACostKeep);
    ~TDepot();

    // The weekly disaster: a stored lot may be lost (paid for when insured).
    void Analysis();

    double Volume;
    double CostKeep;
    bool Strach = false;
    std::unique_ptr<TCollection<TInt>> TimeKeepDepot;  // capacity 15
    std::unique_ptr<TLotColl> LotColl;                 // capacity 15
};
