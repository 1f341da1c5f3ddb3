// The warehouse: storing and its limits, the fee on taking out, the put-back
// when the player's hands are full, the insurance, and the weekly disaster.
#include <gtest/gtest.h>

#include "market/depot.h"
#include "market_fixture.h"
#include "toolkit/random.h"

namespace {

class Warehouse : public MarketFixture {
protected:
    void SetUp() override {
        MarketFixture::SetUp();
        market().Player = &agent();
        depot_ = std::make_unique<TDepot>(1000, 0.35);
    }

    TDepot& depot() { return *depot_; }

    static std::unique_ptr<TLot> Lot(double volume, double cost = 1000) {
        return std::make_unique<TLot>(1, "Зерно"_cp, volume, cost, 180, 1);
    }

    // Stores a lot of that volume on day `day` of the game.
    void StoreAt(int16_t day, double volume, double cost = 1000) {
        market().GlobalTime = day;
        std::unique_ptr<TLot> lot = Lot(volume, cost);
        ASSERT_EQ(depot().StoreInDepot(lot), DepotStore::Stored);
    }

    // The player carries n lots.
    void Carry(int n) {
        for (int k = 0; k < n; ++k) agent().LotCollHave->Insert(Lot(10));
    }

    // The first seed from which the generator draws RandomInt(100) below the
    // disaster's chance (or not, when hit is false), then `lot` from
    // RandomInt(count).
    static uint32_t SeedFor(bool hit, int count = 1, int lot = 0) {
        for (uint32_t s = 1;; ++s) {
            TRandom r{s};
            UseGenerator(&r);
            bool h = RandomInt(100) < kDisasterChance;
            bool l = !hit || RandomInt(uint16_t(count)) == lot;
            UseGenerator(&Market().Random);
            if (h == hit && l) return s;
        }
    }

private:
    std::unique_ptr<TDepot> depot_;
};

TEST_F(Warehouse, FeeIsUnitsTimesDaysTimesRateAndTenPercentMoreInsured) {
    struct Case {
        int16_t stored, now;
        double volume;
        bool insured;
        double fee;
    } cases[] = {
        {0, 20, 100, false, 700},
        {0, 20, 100, true, 770},
        {5, 5, 100, false, 0},      // taken out the week it was stored
        {30, 10, 100, false, 700},  // the days count however the clock stands
    };
    for (const Case& c : cases) {
        depot().LotColl->FreeAll();
        depot().TimeKeepDepot.clear();
        depot().Strach = c.insured;
        StoreAt(c.stored, c.volume);
        market().GlobalTime = c.now;
        EXPECT_NEAR(depot().StorageFee(0), c.fee, 1e-9) << c.stored << " -> " << c.now;
    }
}

TEST_F(Warehouse, TakingOutNeedsMoreCashThanTheFee) {
    StoreAt(0, 100);
    market().GlobalTime = 20;
    agent().Fortune = 700;  // exactly the fee: refused, nothing moves
    TakeOutBill bill = TakeOutLot(agent(), depot(), 0);
    EXPECT_EQ(bill.result, TakeOut::NoMoney);
    EXPECT_NEAR(bill.Fee, 700, 1e-9);  // the fee the cash must exceed, for the refusal
    EXPECT_EQ(agent().Fortune, 700);
    EXPECT_EQ(depot().LotColl->Count(), 1);
    EXPECT_FALSE(depot().LoadFromDepot(0, 700));
    EXPECT_EQ(depot().LotColl->Count(), 1);

    agent().Fortune = 701;  // one coin more
    bill = TakeOutLot(agent(), depot(), 0);
    EXPECT_EQ(bill.result, TakeOut::Taken);
    EXPECT_NEAR(bill.Fee, 700, 1e-9);
    EXPECT_EQ(bill.Volume, 100);
    EXPECT_NEAR(agent().Fortune, 1, 1e-9);
    EXPECT_EQ(agent().LotCollHave->Count(), 1);
    EXPECT_EQ(depot().LotColl->Count(), 0);
    EXPECT_TRUE(depot().TimeKeepDepot.empty());
}

TEST_F(Warehouse, FullHandsPutTheLotBackWithANewStartAndKeepTheFee) {
    StoreAt(0, 100);
    StoreAt(0, 50);
    Carry(kAgentLots);
    market().GlobalTime = 20;
    TakeOutBill bill = TakeOutLot(agent(), depot(), 0);
    EXPECT_EQ(bill.result, TakeOut::PutBack);
    EXPECT_NEAR(agent().Fortune, InitSumMoney - 700, 1e-9);
    EXPECT_EQ(agent().LotCollHave->Count(), kAgentLots);
    // Back at the end, stored anew today: nothing to pay for it yet.
    ASSERT_EQ(depot().LotColl->Count(), 2);
    EXPECT_EQ(depot().LotColl->At(1)->VolumeBatch, 100);
    EXPECT_EQ(depot().TimeKeepDepot[1], 20);
    EXPECT_EQ(depot().StorageFee(1), 0);
}

TEST_F(Warehouse, FifteenLotsAtMostAndNoneLargerThanTheCapacity) {
    for (int k = 0; k < kDepotLots; ++k) StoreAt(0, 1);
    Carry(2);
    EXPECT_EQ(StoreOwnLot(agent(), depot(), 0), DepotStore::Full);  // the 16th, small as it is
    EXPECT_EQ(agent().LotCollHave->Count(), 2);
    EXPECT_EQ(depot().LotColl->Count(), kDepotLots);
    EXPECT_EQ(depot().Volume, 1000);  // storing leaves the free space shown alone

    depot().LotColl->FreeAll();
    depot().TimeKeepDepot.clear();
    agent().LotCollHave->Insert(Lot(1001));
    EXPECT_EQ(StoreOwnLot(agent(), depot(), 2), DepotStore::TooLarge);
    EXPECT_EQ(agent().LotCollHave->Count(), 3);
    agent().LotCollHave->At(2)->VolumeBatch = 1000;  // the capacity itself fits
    EXPECT_EQ(StoreOwnLot(agent(), depot(), 2), DepotStore::Stored);
    EXPECT_EQ(agent().LotCollHave->Count(), 2);
    EXPECT_EQ(depot().TimeKeepDepot.size(), 1u);
}

TEST_F(Warehouse, InsuranceOnOffAndOnAgainCostsTwice) {
    EXPECT_EQ(Insure(agent(), depot()), Insurance::Insured);
    EXPECT_EQ(Insure(agent(), depot()), Insurance::AlreadyInsured);
    EXPECT_EQ(agent().Fortune, InitSumMoney - 5000);
    CancelInsurance(depot());  // no refund
    EXPECT_FALSE(depot().Strach);
    EXPECT_EQ(Insure(agent(), depot()), Insurance::Insured);
    EXPECT_EQ(agent().Fortune, InitSumMoney - 10000);

    depot().Strach = false;
    agent().Fortune = 4999.99;
    EXPECT_EQ(Insure(agent(), depot()), Insurance::NoMoney);
    EXPECT_FALSE(depot().Strach);
    agent().Fortune = 5000;  // exactly the fee is enough here
    EXPECT_EQ(Insure(agent(), depot()), Insurance::Insured);
    EXPECT_EQ(agent().Fortune, 0);
}

TEST_F(Warehouse, ADisasterOnLotZeroOfThreeLeavesTheOthersTheirStartTimes) {
    StoreAt(0, 10, 111);
    StoreAt(5, 20, 222);
    StoreAt(10, 30, 333);
    market().Random.Seed = SeedFor(true, 3, 0);
    depot().Analysis();
    ASSERT_EQ(depot().LotColl->Count(), 2);
    EXPECT_EQ(depot().LotColl->At(0)->CostBatch, 222);
    EXPECT_EQ(depot().TimeKeepDepot, (std::vector<int16_t>{5, 10}));
    // Uninsured: the cash stays, the window is the turn's to show.
    EXPECT_EQ(agent().Fortune, InitSumMoney);
    EXPECT_EQ(market().grab, 0);
    ASSERT_EQ(market().Notices.size(), 1u);
    EXPECT_EQ(market().Notices[0].kind, TNotice::Kind::Disaster);
    EXPECT_EQ(market().Notices[0].value, 111);
}

TEST_F(Warehouse, AnInsuredLossIsPaidWithoutAWindow) {
    depot().Strach = true;
    StoreAt(0, 10, 1234);
    market().grab = 100;  // an earlier payout not yet announced
    market().Random.Seed = SeedFor(true);
    depot().Analysis();
    EXPECT_EQ(depot().LotColl->Count(), 0);
    EXPECT_EQ(agent().Fortune, InitSumMoney + 1234);
    EXPECT_EQ(market().grab, 1334);
    EXPECT_TRUE(market().Notices.empty());
}

TEST_F(Warehouse, TheChanceIsDrawnEveryWeekEvenWhenEmpty) {
    // An empty warehouse draws once; a quiet week with lots draws once too.
    for (bool stored : {false, true}) {
        if (stored) StoreAt(0, 10);
        uint32_t seed = SeedFor(false);
        market().Random.Seed = seed;
        depot().Analysis();
        TRandom once{seed};
        UseGenerator(&once);
        RandomInt(100);
        UseGenerator(&market().Random);
        EXPECT_EQ(market().Random.Seed, once.Seed) << stored;
        EXPECT_EQ(depot().LotColl->Count(), stored ? 1 : 0);
    }
}

}  // namespace
