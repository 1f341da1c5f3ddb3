// The player's trading on the exchange: who may put lots on it, buying with
// the cash and the player's ten places, clearance at half the cost.
#include <gtest/gtest.h>

#include "market_fixture.h"
#include "market/stock.h"

namespace {

class Exchange : public MarketFixture {
protected:
    TStock& stock() { return *agent().Place->Stock; }

    // The player carries n lots of 10 units costing 100 each.
    void Carry(int n) {
        agent().LotCollHave = std::make_unique<TLotColl>(10, 0);
        for (int k = 0; k < n; ++k) agent().LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 10, 100, 180, 1));
    }

    // The offered list: lots of the given prices, 5 units each, kinds 1, 2, ...
    void Offer(std::initializer_list<double> prices) {
        stock().LotCollHave = std::make_unique<TLotColl>(int(prices.size()), 1);
        int16_t num = 1;
        for (double p : prices) stock().LotCollHave->Insert(std::make_unique<TLot>(num++, "Зерно"_cp, 5, p, 180, 1));
    }
};

TEST_F(Exchange, OnlyOneToEightLotsMayBePutOnTheExchange) {
    struct Case {
        int carried;
        LotsOnExchange expected;
    } cases[] = {
        {0, LotsOnExchange::NoLots}, {1, LotsOnExchange::Allowed},  {8, LotsOnExchange::Allowed},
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
        {5000, 0, Purchase::Bought, 0, 1, {1, 3}},            // exactly the price: nothing left
        {4999, 0, Purchase::NoMoney, 4999, 0, {1, 2, 3}},     // a coin short
        {9000, 9, Purchase::Bought, 4000, 10, {1, 3}},        // the tenth place
        {9000, 10, Purchase::NoRoom, 9000, 10, {1, 3, 2}},    // full: back to the end, no charge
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
