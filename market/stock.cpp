/*
 * Runs a city's exchange: two lists of lots, offered and wanted, whose capacities are drawn once
 * and then refilled to the limit each time Analysis runs. The player's functions reach it through
 * Place->Stock and move lots between its lists and the player's own, adjusting Fortune to match. A
 * purchase passes from BuyOffered to BuyLot; a sale passes from SellOwnLot through SaleLot, which
 * finds a buyer, to SellInto, which settles volumes and money.
 */
#include "market/stock.h"

#include <algorithm>
#include <map>

#include "market/agent.h"
#include "market/market_state.h"
#include "market/world.h"
#include "toolkit/format.h"
#include "toolkit/random.h"

TStock::TStock() {
    int16_t nHave = int16_t(RandomInt(kolLotHigh - kolLotLow + 1) + kolLotLow);
    // The two capacities add up to ten, so 4 offered places leave 6 wanted ones.
    int16_t nDemand = int16_t(10 - nHave);
    LotCollHave = std::make_unique<TLotColl>(nHave);
    LotCollDemand = std::make_unique<TLotColl>(nDemand);
    for (int k = 0; k < nHave; ++k) LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    for (int k = 0; k < nDemand; ++k) LotCollDemand->Insert(NewCatalogueLot(0.4, 0.4, 0.2, 0, 0));
}

TStock::~TStock() {
    LotCollHave.reset();
    LotCollDemand.reset();
}

void TStock::Analysis() {
    const TMarketState& g = Market();
    const int16_t month = int16_t(g.CurDay / DeltaMonth);
    // A dropped lot leaves the game.
    auto drop = [](TLotColl& coll) {
        int k = RandomInt(uint16_t(coll.Count()));
        coll.AtDelete(k).reset();
    };
    int r = RandomInt(100);
    // Values 0 to 24 drop a lot, a chance of 25 in 100. The count test keeps the last lot, so a
    // drop cannot empty the list.
    if (LotCollHave->Count() > 1 && r < 25) drop(*LotCollHave);
    if (LotCollHave->Count() > 0) {
        int j = RandomInt(uint16_t(LotCollHave->Count()));
        RepriceLot(LotCollHave->At(j), 0.4, 0.3, 0.1, g.CurYear, month);
    }
    r = RandomInt(100);
    // Here the values 76 to 99 drop a lot.
    if (LotCollDemand->Count() > 1 && r > 75) drop(*LotCollDemand);
    if (LotCollDemand->Count() > 0) {
        int j = RandomInt(uint16_t(LotCollDemand->Count()));
        RepriceLot(LotCollDemand->At(j), 0.4, 0.4, 0.2, g.CurYear, month);
    }
    while (LotCollHave->Count() < LotCollHave->Limit()) LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    // Kept as designed: the refill prices wanted lots with the offered lots' weights.
    while (LotCollDemand->Count() < LotCollDemand->Limit()) LotCollDemand->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
}

// Collects both lists in a map keyed by Num, which merges the lots of one kind and yields the
// catalogue's order. The member pointer selects which price a pass fills in.
std::vector<Quote> Quotes(const TStock& stock) {
    std::map<int16_t, Quote> kinds;
    const auto note = [&](const TLotColl& coll, std::optional<double> Quote::*side, bool lowest) {
        for (int k = 0; k < coll.Count(); ++k) {
            const TLot& lot = *coll.At(k);
            // A sold-out lot has unit price 0 and would otherwise win as the lowest offer.
            if (lot.VolumeBatch == 0) continue;
            Quote& q = kinds[lot.Num];
            q.Num = lot.Num;
            q.Name = lot.Name;
            std::optional<double>& price = q.*side;
            const double unit = lot.UnitPrice();
            if (!price || (lowest ? unit < *price : unit > *price)) price = unit;
        }
    };
    note(*stock.LotCollHave, &Quote::offered, true);
    note(*stock.LotCollDemand, &Quote::wanted, false);
    std::vector<Quote> quotes;
    quotes.reserve(kinds.size());
    for (auto& [num, q] : kinds) quotes.push_back(std::move(q));
    return quotes;
}

std::unique_ptr<TLot> BuyLot(TStock& stock, int Index, double Cash) {
    const TLot* offered = stock.LotCollHave->At(Index);
    // Cash equal to the cost is enough.
    if (!offered || Cash < offered->CostBatch) return nullptr;
    return stock.LotCollHave->AtDelete(Index);
}

double TStock::SellInto(TLot& Lot, int i) {
    TLot& d = *LotCollDemand->At(i);
    double cash;
    if (Lot.VolumeBatch <= d.VolumeBatch) {
        // Selling 30 units into a wanted lot of 100 units worth 2000 pays 600; the remaining 70
        // units are worth 1400, still 20 each.
        cash = d.CostBatch * Lot.VolumeBatch / d.VolumeBatch;
        double rest = d.VolumeBatch - Lot.VolumeBatch;
        if (rest == 0) {
            LotCollDemand->AtDelete(i).reset();
        } else {
            d.VolumeBatch = rest;
            d.CostBatch -= cash;
        }
        // The emptied lot stays in its owner's collection; SellOwnLot removes it on seeing volume
        // 0.
        Lot.VolumeBatch = 0;
    } else {
        Lot.VolumeBatch -= d.VolumeBatch;
        // The volume is already reduced, so adding the buyer's units back gives the former total.
        // A lot of 100 units costing 1000 that fills a wanted 40 keeps 60 units at 600.
        Lot.CostBatch = Lot.CostBatch / (Lot.VolumeBatch + d.VolumeBatch) * Lot.VolumeBatch;
        // Read before the deletion below, which destroys the lot d refers to.
        cash = d.CostBatch;
        LotCollDemand->AtDelete(i).reset();
    }
    return cash;
}

std::optional<double> TStock::SaleLot(TLot& Lot, const Accept& accept) {
    for (int i = 0; i < LotCollDemand->Count(); ++i) {
        const TLot& d = *LotCollDemand->At(i);
        // Returns straight after the sale, since SellInto may have removed the wanted lot; one
        // call therefore serves at most one buyer.
        if (d.Num == Lot.Num && accept(i, d)) return SellInto(Lot, i);
    }
    return std::nullopt;
}

LotsOnExchange CanPutLotsOnExchange(const TAgent& a) {
    const int m = a.LotCollHave->Count();
    if (m == 0) return LotsOnExchange::NoLots;
    if (m > kMaxLotsOnExchange) return LotsOnExchange::TooMany;
    return LotsOnExchange::Allowed;
}

Purchase BuyOffered(TAgent& a, int Index) {
    TStock& stock = *a.Place->Stock;
    // The lot leaves the offered list before the room check, so a player short of both money and
    // room gets NoMoney.
    std::unique_ptr<TLot> lot = BuyLot(stock, Index, a.Fortune);
    if (!lot) return Purchase::NoMoney;
    if (a.LotCollHave->Count() >= a.LotCollHave->Limit()) {
        stock.LotCollHave->Insert(std::move(lot));
        return Purchase::NoRoom;
    }
    // Saved now because the move below leaves lot null.
    const double price = lot->CostBatch;
    a.LotCollHave->Insert(std::move(lot));
    a.Fortune -= price;
    return Purchase::Bought;
}

SaleBill SellOwnLot(TAgent& a, int Index, const TStock::Accept& accept) {
    TLot& lot = *a.LotCollHave->At(Index);
    const TLotColl& wanted = *a.Place->Stock->LotCollDemand;
    bool buyer = false;
    // SaleLot returns none both without a buyer and after refusals; this scan tells the two apart.
    for (int i = 0; i < wanted.Count(); ++i) buyer = buyer || wanted.At(i)->Num == lot.Num;
    const std::optional<double> cash = a.Place->Stock->SaleLot(lot, accept);
    if (!cash) return {buyer ? Sale::Declined : Sale::NoBuyer};
    a.Fortune += *cash;
    // The reference lot must not be used after this call.
    if (lot.VolumeBatch == 0) a.LotCollHave->FreeItem(&lot);
    return {Sale::Sold, *cash};
}

// Matches the two branches of SellInto: 30 units against 100 wanted gives 30, and 100 against 40
// gives 40.
double UnitsSold(const TLot& Lot, const TLot& wanted) { return std::min(Lot.VolumeBatch, wanted.VolumeBatch); }

double ClearOwnLot(TAgent& a, int Index) {
    TLot* lot = a.LotCollHave->At(Index);
    // Worked out before FreeItem takes the lot away; a lot costing 900 brings 450.
    const double cash = lot->CostBatch / 2;
    a.Fortune += cash;
    a.LotCollHave->FreeItem(lot);
    return cash;
}
