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

    std::unique_ptr<TLotColl> LotCollHave;    // offered
    std::unique_ptr<TLotColl> LotCollDemand;  // wanted
};
