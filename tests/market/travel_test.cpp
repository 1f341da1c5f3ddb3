// The rules of a journey: its fare and baggage fee, whether the cash pays it
// and what setting out moves, its length, and the theft and loss drawn at
// arrival.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "market/travel.h"
#include "market_fixture.h"
#include "platform/cp866.h"
#include "toolkit/random.h"

namespace {

class Travel : public MarketFixture {
protected:
    void Carry(double units, double cost = 100) {
        agent().LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, units, cost, 180, 1));
    }
    Fares CostTo(int city, int16_t t) {
        const TCity& c = *country().At(city);
        return TripFares(agent(), c.XS, c.YS, t);
    }
    // A generator state whose next RandomInt(100) is v.
    void NextDrawIs(int v) {
        for (uint32_t s = 0;; ++s) {
            market().Random.Seed = s;
            if (RandomInt(100) == v) {
                market().Random.Seed = s;
                return;
            }
        }
    }
};

TEST_F(Travel, FareAndBaggageByTransport) {
    // Пенза (20, 52) to Тамбург (304, 12): D = rnd(sqrt(82256)) = 287.
    ASSERT_EQ(agent().Place, country().At(0));
    struct Case {
        int16_t t;
        double pass, bag;
    };
    for (Case c : {Case{Car, 1722, 0}, Case{Train, 861, 0}, Case{Plane, 2583, 0}}) {
        const Fares f = CostTo(1, c.t);
        EXPECT_DOUBLE_EQ(f.Pass, c.pass) << c.t;
        EXPECT_DOUBLE_EQ(f.Bag, c.bag) << c.t;  // nothing carried, nothing to insure
        EXPECT_DOUBLE_EQ(InsuredBaggage(f.Bag), 0);
    }
    Carry(600);
    Carry(400);  // 1000 units in two lots
    for (Case c : {Case{Car, 1722, 114800}, Case{Train, 861, 57400}, Case{Plane, 2583, 172200}}) {
        const Fares f = CostTo(1, c.t);
        EXPECT_DOUBLE_EQ(f.Pass, c.pass) << c.t;
        EXPECT_NEAR(f.Bag, c.bag, 1e-6) << c.t;
    }
    EXPECT_NEAR(InsuredBaggage(CostTo(1, Train).Bag), 63140, 1e-6);
    // The quote the map shows is the bill: insured by plane 2583 + 172200 * 1.1;
    // one unit's baggage by train 0.2 * 287, whatever is carried.
    const std::optional<Fares> quote = TripQuote(agent(), *country().At(1), Plane, true);
    ASSERT_TRUE(quote);
    EXPECT_DOUBLE_EQ(quote->Pass, 2583);
    EXPECT_NEAR(quote->Bag, 189420, 1e-6);
    EXPECT_NEAR(BaggagePerUnit(agent(), *country().At(1), Train).value_or(0), 57.4, 1e-9);
    EXPECT_NEAR(BaggagePerUnit(agent(), *country().At(1), Car).value_or(0), 114.8, 1e-9);
    EXPECT_FALSE(TripQuote(agent(), *country().At(0), Train, false));
    EXPECT_FALSE(BaggagePerUnit(agent(), *country().At(0), Train));
    // The fare is the trip's, not the goods': the player's own city costs nothing.
    const Fares home = CostTo(0, Plane);
    EXPECT_EQ(home.Pass + home.Bag, 0);
}

// Setting out by train for Тамбург with 1000 units, insured or not, with
// just the cash the trip costs or a coin less; and the player's own city.
TEST_F(Travel, SettingOutPaysAndMovesOnlyWhenTheCashPays) {
    Carry(600);
    Carry(400);
    const Fares train = CostTo(1, Train);
    const double pass = train.Pass, bag = train.Bag;
    struct Case {
        int city;
        bool insure;
        double cash;
        Trip trip;
        double pass, bag;
    } cases[] = {
        {1, false, pass + bag, Trip::Made, pass, bag},
        {1, false, pass + bag - 0.01, Trip::NoMoney, pass, bag},
        {1, true, pass + InsuredBaggage(bag), Trip::Made, pass, InsuredBaggage(bag)},
        {1, true, pass + bag, Trip::NoMoney, pass, InsuredBaggage(bag)},  // the insurance is what it lacks
        {0, false, 1e6, Trip::SameCity, 0, 0},
    };
    for (const Case& c : cases) {
        agent().Place = country().At(0);
        agent().Fortune = c.cash;
        const TripBill bill = SetOut(agent(), *country().At(c.city), Train, c.insure);
        const Trip trip = bill.result;
        const std::string what = std::to_string(c.city) + (c.insure ? " insured, " : ", ") + std::to_string(c.cash);
        EXPECT_EQ(trip, c.trip) << what;
        EXPECT_DOUBLE_EQ(bill.fares.Pass, c.pass) << what;
        EXPECT_DOUBLE_EQ(bill.fares.Bag, c.bag) << what;
        EXPECT_EQ(TripUsesWeek(trip), trip == Trip::Made) << what;
        if (trip == Trip::Made) {
            EXPECT_EQ(agent().Place, country().At(c.city)) << what;
            EXPECT_NEAR(agent().Fortune, 0, 1e-6) << what;
        } else {
            EXPECT_EQ(agent().Place, country().At(0)) << what;
            EXPECT_EQ(agent().Fortune, c.cash) << what;
        }
        EXPECT_EQ(agent().LotCollHave->Count(), 2) << what;  // the goods travel along
    }
}

TEST(TripDistance, RoundedRootOfTheSquares) {
    EXPECT_EQ(TripDistance(20, 52, 304, 12), 287);
    EXPECT_EQ(TripDistance(453, 145, 585, 94), 142);  // Имперск to Столицыно
    EXPECT_EQ(TripDistance(585, 94, 453, 145), 142);
    EXPECT_EQ(TripDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(TripDistance(0, 0, 1, 1), 1);  // 1.414
    EXPECT_EQ(TripDistance(0, 0, 2, 1), 2);  // 2.236
    EXPECT_EQ(TripDistance(0, 0, 2, 2), 3);  // 2.828
}

TEST(TripLength, WeeksEachWayAndTheFirstArgument) {
    EXPECT_EQ(TripHalfWeeks(Car), 3);
    EXPECT_EQ(TripHalfWeeks(Train), 2);
    EXPECT_EQ(TripHalfWeeks(Plane), 1);
    EXPECT_EQ(TripWeeks(Car), 6);
    EXPECT_EQ(TripWeeks(Plane), 2);
    EXPECT_TRUE(LosesOnEveryTrip({"/a"}));
    EXPECT_TRUE(LosesOnEveryTrip({"/A", "/R=1"}));
    EXPECT_FALSE(LosesOnEveryTrip({"/R=1", "/a"}));
    EXPECT_FALSE(LosesOnEveryTrip({"/AB"}));
    EXPECT_FALSE(LosesOnEveryTrip({}));
}

// Every draw 0..99 with the robbery factor 1 and 2: which rob the cash and
// which lose a lot. With 2, r takes only even values.
TEST_F(Travel, TheftAndLossByDrawAndRobberyFactor) {
    struct Case {
        double grb;
        std::set<int> theft;
        int lossBelow;
    };
    for (const Case& c : {Case{1, {21, 22, 23}, 10}, Case{2, {11}, 5}}) {
        for (int v = 0; v < 100; ++v) {
            market().grb = c.grb;
            agent().Fortune = 2000000;
            agent().Valute = 7;
            agent().LotCollHave = std::make_unique<TLotColl>(kAgentLots);
            Carry(10, 500);
            NextDrawIs(v);
            TTripRisks r = TripRisks(agent(), false, false);
            bool theft = c.theft.count(v) > 0, loss = v < c.lossBelow;
            ASSERT_EQ(r.Theft, theft) << c.grb << " " << v;
            ASSERT_EQ(r.Loss, loss) << c.grb << " " << v;
            EXPECT_EQ(agent().Fortune, theft ? 50000 : 2000000);
            EXPECT_EQ(agent().Valute, theft ? 0 : 7);
            EXPECT_EQ(agent().LotCollHave->Count(), loss ? 0 : 1);
            EXPECT_EQ(r.Event(), theft || loss);
        }
    }
}

TEST_F(Travel, TheftNeedsMoreThanAMillionAndInsurancePaysOnlyForALot) {
    market().grb = 1;
    agent().Fortune = 1000000;
    NextDrawIs(22);
    EXPECT_FALSE(TripRisks(agent(), true, false).Theft);
    EXPECT_EQ(agent().Fortune, 1000000);

    Carry(10, 300);
    Carry(20, 700);
    agent().Fortune = 1000;
    NextDrawIs(3);
    TTripRisks r = TripRisks(agent(), true, false);
    EXPECT_TRUE(r.Loss && r.Insured);
    EXPECT_FALSE(r.Event());  // the street announces the payout
    EXPECT_EQ(agent().LotCollHave->Count(), 1);
    EXPECT_EQ(agent().Fortune, 1000 + r.Value);
    EXPECT_EQ(market().grab, r.Value);
    EXPECT_TRUE(r.Value == 300 || r.Value == 700);
}

TEST_F(Travel, FirstArgumentLosesALotOnEveryTripIfAnyIsCarried) {
    market().grb = 1;
    NextDrawIs(50);
    TTripRisks none = TripRisks(agent(), false, true);
    EXPECT_FALSE(none.Loss);
    EXPECT_FALSE(none.Event());
    Carry(5, 250);
    NextDrawIs(50);
    TTripRisks r = TripRisks(agent(), false, true);
    EXPECT_TRUE(r.Loss);
    EXPECT_FALSE(r.Insured);
    EXPECT_EQ(r.Value, 250);
    EXPECT_TRUE(r.Event());
    EXPECT_EQ(agent().LotCollHave->Count(), 0);
    EXPECT_EQ(agent().Fortune, InitSumMoney);
    EXPECT_EQ(market().grab, 0);
}

}  // namespace
