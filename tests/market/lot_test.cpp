// Lots: the unit price, making a lot from the catalogue, repricing.
#include <gtest/gtest.h>

#include <cmath>

#include "market/lot.h"
#include "market/model.h"
#include "market_fixture.h"
#include "platform/cp866.h"
#include "toolkit/proc.h"
#include "toolkit/random.h"

namespace {

// The fractions tell truncation from rounding: 10.7 would round to 11, but the constructor must
// store 10.
TEST(LotLine, InitKeepsIntegerParts) {
    TLot lot(3, "Чай"_cp, 10.7, 35.31, 90, 1);
    EXPECT_DOUBLE_EQ(lot.VolumeBatch, 10);
    EXPECT_DOUBLE_EQ(lot.CostBatch, 35);
    EXPECT_EQ(lot.Num, 3);
    EXPECT_EQ(lot.TimeKeep, 90);
    EXPECT_EQ(lot.CoefWeight, 1);
}

// LotsCost adds up CostBatch and ignores volume and weight: 100 for two units plus 50 for three
// makes 150.
TEST(LotLine, UnitPriceAndTotal) {
    TLotColl coll(10);
    coll.Insert(std::make_unique<TLot>(1, "А"_cp, 2, 100, 0, 1));
    coll.Insert(std::make_unique<TLot>(2, "Б"_cp, 3, 50, 0, 0));
    EXPECT_DOUBLE_EQ(coll.At(0)->UnitPrice(), 50);
    // With no volume the price must be 0, since a plain 0 / 0 would give NaN and fail the
    // comparison.
    EXPECT_DOUBLE_EQ(TLot(1, "А"_cp, 0, 0, 0, 1).UnitPrice(), 0);  // sold out
    EXPECT_DOUBLE_EQ(LotsCost(coll), 150);
    TLotColl empty(10);
    EXPECT_DOUBLE_EQ(LotsCost(empty), 0);
}

class Pricing : public MarketFixture {
protected:
    void SetUp() override {
        // The first kind is priced per unit (weight 1), the second as a whole lot (weight 7). No
        // world is built, so agent() and country() must not be used in these tests.
        MakeMarket(
            "1 600\n"
            "1\nЗерно\n2 1 1 1 1 1 1 1 1 1 1 3\n1.5 1 1 1 1 1 1 1 1 4\n100 300\n10 20\n180\n1\n"
            "2\nМедикаменты\n1 1 1 1 1 1 1 1 1 1 1 1\n1 2 2 2 2 2 2 2 2 2\n5 50\n1000 5000\n90\n7\n"_cp,
            0, false);
    }
};

TEST_F(Pricing, NewLotDrawsKindVolumeThenThreePrices) {
    for (uint32_t seed : {1u, 99u, 123456u}) {
        SetRandSeed(seed);
        // The same draws are made by hand first, so a reordered or extra draw in NewCatalogueLot
        // shows up in the lot or in the seed left behind.
        int k = RandomInt(2);
        const TLotInt& e = kind(k);
        double vol = GeneratVar(e.VolBatchLow, e.VolBatchHigh);
        double g1 = GeneratVar(e.CostBatchLow, e.CostBatchHigh);
        double g2 = GeneratVar(e.CostBatchLow, e.CostBatchHigh);
        double g3 = GeneratVar(e.CostBatchLow, e.CostBatchHigh);
        // The year scales the first draw and the month the second; the third has only its share.
        // For the first kind this is 0.4 * g1 * 1 + 0.3 * g2 * 3 + 0.1 * g3.
        double price = 0.4 * g1 * e.Year[2] + 0.3 * g2 * e.Mon[11] + 0.1 * g3;
        uint32_t after = RandSeed();

        SetRandSeed(seed);
        std::unique_ptr<TLot> lot = NewCatalogueLot(0.4, 0.3, 0.1, 2, 11);
        EXPECT_EQ(RandSeed(), after);
        EXPECT_EQ(lot->Num, e.Num);
        EXPECT_EQ(lot->Name, e.Name);
        EXPECT_EQ(lot->CoefWeight, e.CoefWeight);
        EXPECT_EQ(lot->TimeKeep, e.TimeKeep);
        EXPECT_DOUBLE_EQ(lot->VolumeBatch, std::trunc(vol));
        // Per unit: the price times the untruncated volume; per lot: the price.
        EXPECT_DOUBLE_EQ(lot->CostBatch, std::trunc(e.CoefWeight == 1 ? price * vol : price));
    }
}

TEST_F(Pricing, RepriceKeepsVolumeAndDoesNotTruncate) {
    TLot perUnit(1, "Зерно"_cp, 10, 35, 180, 1);
    SetRandSeed(5);
    // Repricing draws three prices but no kind or volume. The declarators run left to right, so g1
    // to g3 take the draws in order.
    double g1 = GeneratVar(10, 20), g2 = GeneratVar(10, 20), g3 = GeneratVar(10, 20);
    SetRandSeed(5);
    // Year 10 keeps the coefficient of year 9.
    RepriceLot(&perUnit, 0.4, 0.4, 0.2, 10, 0);
    EXPECT_DOUBLE_EQ(perUnit.VolumeBatch, 10);
    // Here 10 is the volume, 4 the coefficient of year 9 and 2 that of month 0.
    EXPECT_DOUBLE_EQ(perUnit.CostBatch, 10 * (0.4 * g1 * 4 + 0.4 * g2 * 2 + 0.2 * g3));

    TLot perLot(2, "Медикаменты"_cp, 30, 999, 90, 7);
    SetRandSeed(9);
    g1 = GeneratVar(1000, 5000), g2 = GeneratVar(1000, 5000), g3 = GeneratVar(1000, 5000);
    SetRandSeed(9);
    RepriceLot(&perLot, 0.4, 0.3, 0.1, 0, 5);
    // The volume of 30 stays out of the price of a lot sold whole.
    EXPECT_DOUBLE_EQ(perLot.CostBatch, 0.4 * g1 * 1 + 0.3 * g2 * 1 + 0.1 * g3);
    EXPECT_NE(perLot.CostBatch, std::trunc(perLot.CostBatch));
}

}  // namespace
