#pragma once
// The commodity exchange of a city: lots offered to the player and lots that
// buyers want.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "market/lot.h"

class TAgent;

class TStock {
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
    // sale the money received, Lot reduced (to volume 0 when sold out);
    // none when no buyer of the kind took it (or every offer was declined).
    std::optional<double> SaleLot(TLot& Lot, const Accept& accept);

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

// The exchange's board: each kind of goods with a lot on the exchange, in
// the catalogue's order, with the lowest unit price it is offered at and the
// highest one its buyers pay (none where no lot of it stands in that list).
struct Quote {
    int16_t Num = 0;
    std::string Name;
    std::optional<double> offered, wanted;
};
std::vector<Quote> Quotes(const TStock& stock);

// Buying (TStock's BuyLot): with Cash at least its price, the offered lot at
// Index, taken out of the list; otherwise none, and the list stays.
std::unique_ptr<TLot> BuyLot(TStock& stock, int Index, double Cash);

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
// on each offer): on a sale the money received joins the cash and a sold-out
// lot leaves the player's lots. Nothing sold, why: no buyer of its kind, or
// every offer declined.
enum class Sale { Sold, NoBuyer, Declined };
struct SaleBill {
    Sale result = Sale::NoBuyer;
    double Cash = 0;
    explicit operator bool() const { return result == Sale::Sold; }
};
SaleBill SellOwnLot(TAgent& a, int Index, const TStock::Accept& accept);

// The units of Lot that a sale into the wanted lot takes: all of them, or as
// many as the buyers still want.
double UnitsSold(const TLot& Lot, const TLot& wanted);

// Clearance: the player's lot Index goes to nobody for half its cost, which
// joins the cash and is returned. The exchange's lists are not touched.
double ClearOwnLot(TAgent& a, int Index);
