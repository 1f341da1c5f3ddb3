// The exchange: its two lists and their weekly update, and the player's
// trading on it: who may put lots on it, buying with the cash and the
// player's ten places, selling into the buyers' lots, clearance at half the
// cost.
#include <gtest/gtest.h>

#include "market/stock.h"
#include "market_fixture.h"

namespace {

class Exchange : public MarketFixture {
protected:
    TStock& stock() { return *agent().Place->Stock; }

    // The player carries n lots of 10 units costing 100 each.
    void Carry(int n) {
        agent().LotCollHave = std::make_unique<TLotColl>(10);
        for (int k = 0; k < n; ++k) agent().LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 10, 100, 180, 1));
    }

    // The offered list: lots of the given prices, 5 units each, kinds 1, 2, ...
    void Offer(std::initializer_list<double> prices) {
        stock().LotCollHave = std::make_unique<TLotColl>(int(prices.size()));
        int16_t num = 1;
        for (double p : prices) stock().LotCollHave->Insert(std::make_unique<TLot>(num++, "Зерно"_cp, 5, p, 180, 1));
    }

    // The wanted list: lots of kind, volume and cost.
    struct Wanted {
        int16_t num;
        double volume, cost;
    };
    void Want(std::initializer_list<Wanted> lots) {
        stock().LotCollDemand = std::make_unique<TLotColl>(int(lots.size()));
        for (const Wanted& w : lots)
            stock().LotCollDemand->Insert(std::make_unique<TLot>(w.num, "Зерно"_cp, w.volume, w.cost, 180, 1));
    }
    // The player's only lot.
    void CarryOne(int16_t num, double volume, double cost) {
        agent().LotCollHave = std::make_unique<TLotColl>(10);
        agent().LotCollHave->Insert(std::make_unique<TLot>(num, "Зерно"_cp, volume, cost, 180, 1));
    }
};

TEST_F(Exchange, TheTwoListsShareTenPlacesAndAreFullAfterEveryWeek) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        market().Random.Seed = seed;
        TStock s;
        const int have = s.LotCollHave->Limit(), demand = s.LotCollDemand->Limit();
        EXPECT_GE(have, kolLotLow) << seed;
        EXPECT_LE(have, kolLotHigh) << seed;
        EXPECT_EQ(have + demand, 10) << seed;
        EXPECT_EQ(s.LotCollHave->Count(), have);
        EXPECT_EQ(s.LotCollDemand->Count(), demand);
        for (int week = 0; week < 5; ++week) {
            s.LotCollHave->AtDelete(0).reset();  // a lot bought
            s.Analysis();
            EXPECT_EQ(s.LotCollHave->Count(), have) << seed;
            EXPECT_EQ(s.LotCollDemand->Count(), demand) << seed;
        }
    }
}

// A week drops an offered lot one time in four and a wanted lot a little less
// often (24 in 100), but never the only lot of a list.
TEST_F(Exchange, TheWeekDropsALotNowAndThenButNeverTheOnlyOne) {
    TStock& s = stock();
    // Every lot on the lists is marked before the week; a mark missing after
    // it is a lot dropped (a new lot may take a freed lot's memory, so the
    // marks, not the addresses, tell them apart).
    int16_t mark = 0;
    auto markAll = [&mark](TLotColl& coll) {
        for (int k = 0; k < coll.Count(); ++k) coll.At(k)->TimeKeep = --mark;
        return coll.Count();
    };
    auto dropped = [](const TLotColl& coll, int marked) {
        int kept = 0;
        for (int k = 0; k < coll.Count(); ++k) kept += coll.At(k)->TimeKeep < 0;
        return kept < marked;
    };
    const int weeks = 4000;
    int haveDrops = 0, demandDrops = 0;
    for (int w = 0; w < weeks; ++w) {
        mark = 0;
        const int have = markAll(*s.LotCollHave), demand = markAll(*s.LotCollDemand);
        s.Analysis();
        haveDrops += dropped(*s.LotCollHave, have);
        demandDrops += dropped(*s.LotCollDemand, demand);
    }
    EXPECT_NEAR(double(haveDrops) / weeks, 0.25, 0.03);
    EXPECT_NEAR(double(demandDrops) / weeks, 0.24, 0.03);

    s.LotCollHave = std::make_unique<TLotColl>(1);
    s.LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    s.LotCollDemand = std::make_unique<TLotColl>(1);
    s.LotCollDemand->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    markAll(*s.LotCollHave);
    markAll(*s.LotCollDemand);
    for (int w = 0; w < 200; ++w) s.Analysis();
    EXPECT_FALSE(dropped(*s.LotCollHave, 1));
    EXPECT_FALSE(dropped(*s.LotCollDemand, 1));
}

// The player's lot sold into a wanted lot of its kind: 100 units costing 800,
// 50 costing 400 and 60 costing 480, into 60 wanted for 600.
TEST_F(Exchange, SellingIntoAWantedLotSplitsWhateverIsLeft) {
    struct Case {
        double volume, cost;
        double cash;
        int carriedAfter;
        double keptVolume, keptCost;  // the player's lot, when one is left
        int wantedAfter;
        double wantedVolume, wantedCost;  // the wanted lot, when it is left
    } cases[] = {
        {100, 800, 600, 1, 40, 320, 1, 0, 0},  // the buyers filled, the rest kept at its unit cost
        {50, 400, 500, 0, 0, 0, 2, 10, 100},   // sold out, the buyers want 10 more
        {60, 480, 600, 0, 0, 0, 1, 0, 0},      // both gone
    };
    for (const Case& c : cases) {
        CarryOne(1, c.volume, c.cost);
        Want({{1, 60, 600}, {2, 5, 50}});
        agent().Fortune = 1000;
        const SaleBill sale = SellOwnLot(agent(), 0, [](int, const TLot&) { return true; });
        ASSERT_TRUE(sale) << c.volume;
        EXPECT_DOUBLE_EQ(sale.Cash, c.cash);
        EXPECT_DOUBLE_EQ(agent().Fortune, 1000 + c.cash);
        ASSERT_EQ(agent().LotCollHave->Count(), c.carriedAfter);
        if (c.carriedAfter) {
            EXPECT_DOUBLE_EQ(agent().LotCollHave->At(0)->VolumeBatch, c.keptVolume);
            EXPECT_DOUBLE_EQ(agent().LotCollHave->At(0)->CostBatch, c.keptCost);
        }
        ASSERT_EQ(stock().LotCollDemand->Count(), c.wantedAfter);
        EXPECT_EQ(stock().LotCollDemand->At(c.wantedAfter - 1)->Num, 2);  // the other buyer stays
        if (c.wantedAfter == 2) {
            EXPECT_DOUBLE_EQ(stock().LotCollDemand->At(0)->VolumeBatch, c.wantedVolume);
            EXPECT_DOUBLE_EQ(stock().LotCollDemand->At(0)->CostBatch, c.wantedCost);
        }
    }
}

// Buyers of the kind are offered in list order, others skipped; a declined
// offer passes to the next, and with every offer declined nothing moves.
TEST_F(Exchange, DecliningABuyerOffersTheNextOfTheKind) {
    for (bool acceptSecond : {true, false}) {
        CarryOne(3, 10, 100);
        Want({{3, 20, 400}, {1, 10, 10}, {3, 10, 300}});
        agent().Fortune = 0;
        std::vector<int> offered;
        const SaleBill sale = SellOwnLot(agent(), 0, [&](int i, const TLot& w) {
            offered.push_back(i);
            EXPECT_EQ(w.Num, 3);
            return acceptSecond && i == 2;
        });
        EXPECT_EQ(offered, (std::vector<int>{0, 2}));
        EXPECT_EQ(sale.result, acceptSecond ? Sale::Sold : Sale::Declined);
        EXPECT_DOUBLE_EQ(sale.Cash, acceptSecond ? 300 : 0);
        EXPECT_DOUBLE_EQ(agent().Fortune, sale.Cash);
        EXPECT_EQ(agent().LotCollHave->Count(), acceptSecond ? 0 : 1);
        EXPECT_EQ(stock().LotCollDemand->Count(), acceptSecond ? 2 : 3);
        EXPECT_DOUBLE_EQ(stock().LotCollDemand->At(0)->VolumeBatch, 20);
    }
    // No buyer of the kind at all.
    CarryOne(4, 10, 100);
    EXPECT_EQ(SellOwnLot(agent(), 0, [](int, const TLot&) { return true; }).result, Sale::NoBuyer);
    EXPECT_DOUBLE_EQ(agent().LotCollHave->At(0)->VolumeBatch, 10);
}

TEST_F(Exchange, OnlyOneToEightLotsMayBePutOnTheExchange) {
    struct Case {
        int carried;
        LotsOnExchange expected;
    } cases[] = {
        {0, LotsOnExchange::NoLots},  {1, LotsOnExchange::Allowed},  {8, LotsOnExchange::Allowed},
        {9, LotsOnExchange::TooMany}, {10, LotsOnExchange::TooMany},
    };
    for (const Case& c : cases) {
        Carry(c.carried);
        EXPECT_EQ(CanPutLotsOnExchange(agent()), c.expected) << c.carried << " lots";
    }
}

TEST_F(Exchange, BuyingMovesTheLotAndItsPriceOrNothing) {
    struct Case {
        double cash;
        int carried;
        Purchase expected;
        double cashAfter;
        int carriedAfter;
        std::vector<int16_t> offeredAfter;  // kinds of the offered list, in order
    } cases[] = {
        {5000, 0, Purchase::Bought, 0, 1, {1, 3}},          // exactly the price: nothing left
        {4999, 0, Purchase::NoMoney, 4999, 0, {1, 2, 3}},   // a coin short
        {9000, 9, Purchase::Bought, 4000, 10, {1, 3}},      // the tenth place
        {9000, 10, Purchase::NoRoom, 9000, 10, {1, 3, 2}},  // full: back to the end, no charge
    };
    for (const Case& c : cases) {
        Carry(c.carried);
        Offer({300, 5000, 700});
        agent().Fortune = c.cash;
        EXPECT_EQ(BuyOffered(agent(), 1), c.expected) << c.cash << ", " << c.carried << " lots";
        EXPECT_DOUBLE_EQ(agent().Fortune, c.cashAfter);
        ASSERT_EQ(agent().LotCollHave->Count(), c.carriedAfter);
        if (c.expected == Purchase::Bought) {
            EXPECT_EQ(agent().LotCollHave->At(c.carriedAfter - 1)->Num, 2);
        }
        std::vector<int16_t> offered;
        offered.reserve(size_t(stock().LotCollHave->Count()));
        for (int k = 0; k < stock().LotCollHave->Count(); ++k) offered.push_back(stock().LotCollHave->At(k)->Num);
        EXPECT_EQ(offered, c.offeredAfter);
    }
}

TEST_F(Exchange, ClearancePaysHalfTheCostAndLeavesTheExchangeAlone) {
    Carry(2);
    agent().LotCollHave->At(1)->CostBatch = 1001;
    agent().Fortune = 10;
    const int offered = stock().LotCollHave->Count(), wanted = stock().LotCollDemand->Count();
    EXPECT_DOUBLE_EQ(ClearOwnLot(agent(), 1), 500.5);
    EXPECT_DOUBLE_EQ(agent().Fortune, 510.5);
    ASSERT_EQ(agent().LotCollHave->Count(), 1);
    EXPECT_DOUBLE_EQ(agent().LotCollHave->At(0)->CostBatch, 100);
    EXPECT_EQ(stock().LotCollHave->Count(), offered);
    EXPECT_EQ(stock().LotCollDemand->Count(), wanted);
}

}  // namespace
