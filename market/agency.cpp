/*
 * Charges for market information and gathers the figures behind the charts and the list of goods.
 * The chart functions only read a country's banks and exchanges. PayForInformation takes the fee
 * without checking the cash, so a caller that wants the check makes it first.
 */
#include "market/agency.h"

#include <algorithm>

#include "market/agent.h"
#include "market/bank.h"
#include "market/market_state.h"
#include "market/stock.h"
#include "market/world.h"

bool PostOfficeServes(double fortune) { return fortune > InfoCost; }

bool AgencyServes(double fortune) { return fortune >= InfoCost; }

void PayForInformation(TAgent& a) { a.Fortune -= InfoCost; }

namespace {
// CostBatch is the price of the whole lot, so a lot of 50 units costing 200 compares at 4 a unit.
double UnitPrice(const TLot& lot) { return lot.CostBatch / lot.VolumeBatch; }
}  // namespace

double LowestOffer(const TStock& stock, int16_t Num) {
    double low = 0;
    const TLotColl& offers = *stock.LotCollHave;
    for (int i = 0; i < offers.Count(); ++i) {
        const TLot& lot = *offers.At(i);
        if (lot.Num != Num) continue;
        const double price = UnitPrice(lot);
        // 0 stands for "none yet", so an offer at 0 is taken over by the next.
        if (low == 0 || price < low) low = price;
    }
    return low;
}

double HighestBid(const TStock& stock, int16_t Num) {
    double high = 0;
    const TLotColl& bids = *stock.LotCollDemand;
    for (int i = 0; i < bids.Count(); ++i) {
        const TLot& lot = *bids.At(i);
        if (lot.Num == Num) high = std::max(high, UnitPrice(lot));
    }
    return high;
}

ChartValues CreditRateChart(const TCountry& country) {
    ChartValues a{};
    for (int k = 1; k <= kolCity; ++k) a[k] = country.At(k - 1)->Bank->CredProcent;
    return a;
}

ChartValues CurrencyChart(const TCountry& country) {
    ChartValues a{};
    for (int k = 1; k <= kolCity; ++k) a[k] = country.At(k - 1)->Bank->DollCost;
    return a;
}

ChartValues PriceChart(const TCountry& country, int16_t Num) {
    ChartValues a{};
    for (int k = 1; k <= kolCity; ++k) {
        const TStock& stock = *country.At(k - 1)->Stock;
        a[k] = LowestOffer(stock, Num);
        // Bids follow the offers in the same array: city 2 has its lowest offer at 2 and its
        // highest bid at 8.
        a[kolCity + k] = HighestBid(stock, Num);
    }
    return a;
}

double PriceChartMax(const ChartValues& a) {
    double largest = 0;
    for (int k = 1; k <= 2 * kolCity; ++k) largest = std::max(largest, a[k]);
    return largest * 1.1;
}

int AgencyListRows(int catalogue) { return std::min(catalogue, AgencyListSize); }

int TAgencyPage::GoodAt(int r) const {
    if (back && r == 1) return 0;
    // A back row pushes the goods down by one, so row 2 then shows the good numbered first.
    const int k = r - int(back);
    return k >= 1 && k <= goods ? first + k - 1 : 0;
}

TAgencyPage AgencyPage(int catalogue, int p) {
    TAgencyPage page;
    // Each page starts where the one before ended, so the pages are walked from 0. A catalogue of
    // 30 gives goods 1 to 14, then 15 to 27 between two turning rows, then 28 to 30.
    for (int i = 0;; ++i) {
        page.back = i > 0;
        const int left = catalogue - page.first + 1;
        const int room = AgencyListSize - int(page.back);
        page.next = left > room;
        page.goods = page.next ? room - 1 : std::max(left, 0);
        if (i == p || !page.next) return page;
        page.first += page.goods;
    }
}

std::vector<std::string> AgencyGoods() {
    std::vector<std::string> names;
    const TLotIntColl& goods = *Market().LotIntCol;
    for (const TLotInt& kind : goods) names.push_back(kind.Name);
    return names;
}
