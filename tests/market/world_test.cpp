// The country's creation, each city drawing its values in the fixed order,
// and the cities' weekly work.
#include <gtest/gtest.h>

#include <cmath>

#include "market/bank.h"
#include "market/depot.h"
#include "market/stock.h"
#include "market/world.h"
#include "market_fixture.h"
#include "toolkit/proc.h"

namespace {

class World : public MarketFixture {};

TEST_F(World, ACityDrawsItsValuesInTheFixedOrder) {
    // Replay the generator from the state the fixture seeded it with and compare city 0.
    market().Random.Seed = 7;
    // Each draw moves the one shared generator on, so these calls must keep the order in which a
    // city makes its own: a draw added, dropped or swapped changes the values after it. They stay
    // separate statements because C++ leaves the order of operands within one expression open.
    double capacity = GeneratVar(VolumeLow, VolumeHigh);
    double fee = GeneratVar(CostKeepLow, CostKeepHigh);
    double assets = GeneratVar(AktiveLow, AktiveHigh);
    double deposit = GeneratVar(AccProcLow, AccProcHigh);
    double credit = GeneratVar(CredProcLow, CredProcHigh);
    double base = BaseDollCost();
    int addend = RandomInt(100);
    // RandomInt(7) gives 0 to 6, so the offered list gets 3 to 9 places and the wanted list the
    // remaining 7 to 1.
    int nHave = RandomInt(7) + 3;

    const TCity& c = *country().At(0);
    // Capacity, assets and both rates are kept as whole numbers, cut and not rounded (12.9 becomes
    // 12), while the fee is compared as drawn.
    EXPECT_DOUBLE_EQ(c.Depot->Volume, std::trunc(capacity));
    EXPECT_DOUBLE_EQ(c.Depot->CostKeep, fee);
    EXPECT_DOUBLE_EQ(c.Bank->Aktive, std::trunc(assets));
    EXPECT_DOUBLE_EQ(c.Bank->AccProcent, std::trunc(deposit));
    EXPECT_DOUBLE_EQ(c.Bank->CredProcent, std::trunc(credit));
    EXPECT_DOUBLE_EQ(c.Bank->DollCost, base + addend);
    EXPECT_EQ(c.Stock->LotCollHave->Limit(), nHave);
    EXPECT_EQ(c.Stock->LotCollDemand->Limit(), 10 - nHave);
    // Model: valut 100, January sums 2, year-0 sums 2, two kinds.
    EXPECT_DOUBLE_EQ(base, 100.0 * 2 * 2 / 2);
}

TEST_F(World, SixCitiesWithFullExchanges) {
    TCountry& country = MarketFixture::country();
    ASSERT_EQ(country.Count(), 6);
    for (int i = 0; i < 6; ++i) {
        const TCity& c = *country.At(i);
        EXPECT_EQ(c.Name, NameCity()[i]);
        EXPECT_EQ(c.XS, CoorCity[i].x);
        EXPECT_EQ(c.YS, CoorCity[i].y);
        const TStock& s = *c.Stock;
        EXPECT_GE(s.LotCollHave->Count(), 3);
        EXPECT_LE(s.LotCollHave->Count(), 9);
        EXPECT_EQ(s.LotCollHave->Count() + s.LotCollDemand->Count(), 10);
        EXPECT_EQ(c.Depot->LotColl->Limit(), 15);
        EXPECT_FALSE(c.Depot->Strach);
    }
    // After weekly updates both lists are full again.
    for (int week = 0; week < 30; ++week) {
        market().CurDay = int16_t((market().CurDay + 5) % 360);
        country.Analysis();
        for (int i = 0; i < 6; ++i) {
            const TStock& s = *country.At(i)->Stock;
            EXPECT_EQ(s.LotCollHave->Count(), s.LotCollHave->Limit());
            EXPECT_EQ(s.LotCollDemand->Count(), s.LotCollDemand->Limit());
        }
    }
}

// Every lot collection of the game holds what its rule allows and no more:
// the player's ten lots, a warehouse's fifteen, an exchange's two lists as
// many as the places drawn for them. A lot beyond refuses to go in and stays
// where it was.
TEST_F(World, NoLotCollectionGrowsBeyondItsCapacity) {
    const TCity& c = *country().At(0);
    struct Case {
        const char* what;
        TLotColl& lots;
        int capacity;
    } cases[] = {
        {"the player's", *agent().LotCollHave, kAgentLots},
        {"a warehouse's", *c.Depot->LotColl, kDepotLots},
        {"an exchange's offers", *c.Stock->LotCollHave, c.Stock->LotCollHave->Limit()},
        {"an exchange's wants", *c.Stock->LotCollDemand, c.Stock->LotCollDemand->Limit()},
    };
    for (const Case& k : cases) {
        while (k.lots.Count() < k.capacity) ASSERT_TRUE(k.lots.Insert(std::make_unique<TLot>(1, "x", 1, 1, 0, 1)));
        auto extra = std::make_unique<TLot>(1, "x", 1, 1, 0, 1);
        EXPECT_FALSE(k.lots.Insert(std::move(extra))) << k.what;
        EXPECT_NE(extra, nullptr) << k.what;
        EXPECT_EQ(k.lots.Count(), k.capacity) << k.what;
        EXPECT_EQ(k.lots.Limit(), k.capacity) << k.what;
    }
}

}  // namespace
