// What the post office and the analytics agency sell: who is served, the
// chart values read from the cities, and the agency window's size.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "market/agency.h"
#include "market/bank.h"
#include "market/stock.h"
#include "market_fixture.h"

namespace {

class Agency : public MarketFixture {
protected:
    // City k's exchange with nothing offered or wanted, and room in both
    // lists for all the lots a test puts there.
    TStock& EmptyStock(int k) {
        TStock& s = *country().At(k)->Stock;
        s.LotCollHave = std::make_unique<TLotColl>(10);
        s.LotCollDemand = std::make_unique<TLotColl>(10);
        return s;
    }
    // A lot of good Num, 10 units at the unit price given.
    static std::unique_ptr<TLot> Lot(int16_t Num, double unitPrice) {
        return std::make_unique<TLot>(Num, "x", 10, 10 * unitPrice, 0, 1);
    }
};

TEST_F(Agency, CheapestOfferAndBestBidOfAGood) {
    struct Case {
        std::vector<double> offers;  // unit prices of good 1, in list order
        double lowest;
    };
    const std::vector<Case> cases = {
        {{12, 9}, 9},
        {{}, 0},
        {{5}, 5},
        // An offer at 0 is no offer: the next one's price takes its place,
        // even a dearer one than what was found before it.
        {{0, 15}, 15},
        {{9, 0, 15}, 15},
        {{9, 0}, 0},
    };
    for (const Case& c : cases) {
        TStock& s = EmptyStock(0);
        s.LotCollHave->Insert(Lot(2, 1));  // another good, cheaper, not counted
        for (double p : c.offers) s.LotCollHave->Insert(Lot(1, p));
        EXPECT_DOUBLE_EQ(LowestOffer(s, 1), c.lowest) << c.offers.size() << " offers";
    }

    TStock& s = EmptyStock(0);
    EXPECT_DOUBLE_EQ(HighestBid(s, 1), 0);
    s.LotCollDemand->Insert(Lot(1, 8));
    s.LotCollDemand->Insert(Lot(2, 99));
    s.LotCollDemand->Insert(Lot(1, 15));
    EXPECT_DOUBLE_EQ(HighestBid(s, 1), 15);
    // Offers and bids are apart: the offer list does not answer for bids.
    EXPECT_DOUBLE_EQ(LowestOffer(s, 1), 0);
}

TEST_F(Agency, ChartsReadEveryCityInTheCountrysOrder) {
    for (int k = 0; k < kolCity; ++k) {
        country().At(k)->Bank->CredProcent = 30 + k;
        country().At(k)->Bank->DollCost = 100 + k;
        EmptyStock(k);
    }
    ChartValues rates = CreditRateChart(country()), dollars = CurrencyChart(country());
    for (int k = 1; k <= kolCity; ++k) {
        EXPECT_DOUBLE_EQ(rates[k], 29 + k);
        EXPECT_DOUBLE_EQ(dollars[k], 99 + k);
    }

    // A good no exchange deals in: twelve zeros, and no scale of its own.
    ChartValues none = PriceChart(country(), 2);
    for (int k = 1; k <= 12; ++k) EXPECT_DOUBLE_EQ(none[k], 0);
    EXPECT_DOUBLE_EQ(PriceChartMax(none), 0);

    // Offers in the third city, a bid in the sixth.
    country().At(2)->Stock->LotCollHave->Insert(Lot(2, 40));
    country().At(5)->Stock->LotCollDemand->Insert(Lot(2, 50));
    ChartValues prices = PriceChart(country(), 2);
    EXPECT_DOUBLE_EQ(prices[3], 40);
    EXPECT_DOUBLE_EQ(prices[6 + 6], 50);
    EXPECT_DOUBLE_EQ(prices[6 + 3], 0);
    EXPECT_DOUBLE_EQ(prices[6], 0);
    EXPECT_DOUBLE_EQ(PriceChartMax(prices), 55);
}

TEST_F(Agency, WhoIsServedAndWhatItCosts) {
    // Exactly the fee: the post office refuses, the agency's charts accept.
    EXPECT_FALSE(PostOfficeServes(1000));
    EXPECT_TRUE(PostOfficeServes(1000.01));
    EXPECT_TRUE(AgencyServes(1000));
    EXPECT_FALSE(AgencyServes(999.99));

    agent().Fortune = 500;
    PayForInformation(agent());
    EXPECT_DOUBLE_EQ(agent().Fortune, -500);  // nothing is checked here
}

// A long catalogue a page at a time: every good on exactly one page, in
// order, each page within the list's fifteen rows, the turning rows where
// they lead somewhere.
TEST_F(Agency, EveryGoodOfALongCatalogueIsOnAPage) {
    for (auto [catalogue, pagesExpected] :
         std::vector<std::pair<int, int>>{{2, 1}, {15, 1}, {16, 2}, {20, 2}, {29, 3}, {41, 3}, {42, 4}, {60, 5}}) {
        SCOPED_TRACE(catalogue);
        int expected = 1, pages = 0;
        for (int p = 0;; ++p) {
            const TAgencyPage page = AgencyPage(catalogue, p);
            ++pages;
            EXPECT_LE(page.Rows(), AgencyListSize);
            EXPECT_EQ(page.back, p > 0);
            EXPECT_EQ(page.GoodAt(1) == 0, page.back);
            EXPECT_EQ(page.GoodAt(page.Rows()) == 0, page.next);
            for (int r = 1; r <= page.Rows(); ++r) {
                if (page.GoodAt(r) != 0) {
                    EXPECT_EQ(page.GoodAt(r), expected++);
                }
            }
            if (!page.next) break;
        }
        EXPECT_EQ(expected, catalogue + 1);
        EXPECT_EQ(pages, pagesExpected);
        // Past the last page: the last page again.
        EXPECT_EQ(AgencyPage(catalogue, pages + 3).first, AgencyPage(catalogue, pages - 1).first);
    }
    // Twenty goods: fourteen and the row on; the row back and the other six.
    const TAgencyPage second = AgencyPage(20, 1);
    EXPECT_EQ(AgencyPage(20, 0).goods, 14);
    EXPECT_EQ(second.first, 15);
    EXPECT_EQ(second.goods, 6);
    EXPECT_EQ(second.GoodAt(2), 15);
    EXPECT_EQ(second.GoodAt(7), 20);

    // The names: the whole catalogue.
    EXPECT_EQ(AgencyGoods(), (std::vector<std::string>{kind(0).Name, kind(1).Name}));
}

}  // namespace
