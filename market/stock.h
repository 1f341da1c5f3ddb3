#pragma once
// The commodity exchange of a city: lots offered to the player and lots that
// buyers want.

#include <functional>
#include <memory>

#include "market/lot.h"

class TAgent;

class TStock : public TObject {
public:
    // Draws the split of its ten places between the two lists, then fills
    // both lists with new lots.
    TStock();
    ~TStock();

    // The weekly update: a few lots dropped, one lot of each list repriced at
    // the current date, both lists refilled.
    void Analysis();

    // Whether the seller takes the offer of the wanted lot at index i (the
    // exchange screen asks the player; the economy simulator decides itself).
    using Accept = std::function<bool(int i, const TLot& wanted)>;

    // Offers the player's lot to the buyers of its kind, one wanted lot after
    // another in list order; the first offer accepted sells (SellInto). On a
    // sale Cash is the money received and Lot has been reduced (to volume 0
    // when sold out). Otherwise (no buyer of the kind, or every offer
    // declined) Cash is 0 and false.
    bool SaleLot(TLot& Lot, double& Cash, const Accept& accept);

    // Sells Lot into the wanted lot at index i, of the same kind: as much as
    // the buyers want at their unit price. A lot no larger than the wanted one
    // is sold out (volume 0) and the wanted lot keeps the rest of its units
    // and their price, or leaves the list when nothing is left; a larger lot
    // fills the wanted lot, which leaves the list, and keeps its remaining
    // units at their former cost per unit. Returns the money paid.
    double SellInto(TLot& Lot, int i);

    std::unique_ptr<TLotColl> LotCollHave;    // offered
    std::unique_ptr<TLotColl> LotCollDemand;  // wanted
};

// Buying (TStock's BuyLot): with Cash at least the price, Lot is the offered lot at Index, taken
// out of the list, and Cash its price; otherwise false with Cash unchanged.
bool BuyLot(TStock& stock, std::unique_ptr<TLot>& Lot, int Index, double& Cash);

// ---- The player's trading on the exchange of the city (Place->Stock) ----

// The player may put lots on the exchange, to sell or to clear them, while
// carrying some and no more than eight.
constexpr int kMaxLotsOnExchange = 8;
enum class LotsOnExchange { Allowed, NoLots, TooMany };
LotsOnExchange CanPutLotsOnExchange(const TAgent& a);

// Buying offered lot Index with the cash: without the price nothing moves;
// with it the lot joins the player's lots and its price leaves the cash,
// unless the player's lots are full, when it goes back to the end of the
// offered list and nothing is charged.
enum class Purchase { Bought, NoMoney, NoRoom };
Purchase BuyOffered(TAgent& a, int Index);

// Selling the player's lot Index to the buyers (SaleLot, with accept deciding
// on each offer): on a sale the money Cash joins the cash and a sold-out lot
// leaves the player's lots; otherwise Cash is 0 and false.
bool SellOwnLot(TAgent& a, int Index, double& Cash, const TStock::Accept& accept);

// Clearance: the player's lot Index goes to nobody for half its cost, which
// joins the cash and is returned. The exchange's lists are not touched.
double ClearOwnLot(TAgent& a, int Index);
