#pragma once
// The commodity exchange of a city: lots offered to the player and lots that
// buyers want.

#include <memory>

#include "market/lot.h"

class TStock : public TObject {
public:
    // Draws the split of its ten places between the two lists, then fills
    // both lists with new lots.
    TStock();
    ~TStock();

    // The weekly update: a few lots dropped, one lot of each list repriced at
    // the current date, both lists refilled.
    void Analysis();

    // Offers the player's lot to the buyers of its kind, one wanted lot after
    // another; on a sale Cash is the money received and Lot has been reduced
    // (to volume 0 when sold out). Otherwise Cash is 0 and false.
    bool SaleLot(TLot& Lot, double& Cash);

    std::unique_ptr<TLotColl> LotCollHave;    // offered
    std::unique_ptr<TLotColl> LotCollDemand;  // wanted
};

// Buying (TStock's BuyLot): with Cash at least the price, Lot is the offered lot at Index, taken
// out of the list, and Cash its price; otherwise false with Cash unchanged.
bool BuyLot(TStock& stock, std::unique_ptr<TLot>& Lot, int Index, double& Cash);
