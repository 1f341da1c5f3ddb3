#pragma once
// The paid information of the post office and the analytics agency: who is
// served and what each chart shows. Rules only; the windows are the screens'.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/arrays.h"

class TCountry;
class TStock;
class TAgent;

// The agency's list of goods names has room for this many.
constexpr int AgencyListSize = 15;

// The post office sells a city's information only to a player with more
// than the fee; exactly the fee is refused.
bool PostOfficeServes(double fortune);
// The agency's rate and currency charts are sold to a player with at least
// the fee (its goods prices are sold with no check at all).
bool AgencyServes(double fortune);
// One piece of information paid for: the fee leaves the cash (which may go
// negative where nothing was checked).
void PayForInformation(TAgent& a);

// The lowest unit price among the exchange's offers of good Num, 0 if none.
// An offer priced 0 counts as no offer so far: the next offer's price takes
// its place whatever it is. Kept as the agency has always shown it.
double LowestOffer(const TStock& stock, int16_t Num);
// The highest unit price among the exchange's bids for good Num, 0 if none.
double HighestBid(const TStock& stock, int16_t Num);

// Chart data, one value a city in the country's order: values 1..6 (the
// toolkit's charts take it as it is).
using ChartValues = OneBased<double, 100>;
ChartValues CreditRateChart(const TCountry& country);
ChartValues CurrencyChart(const TCountry& country);
// Values 1..6 the lowest offers of good Num, 7..12 the highest bids.
ChartValues PriceChart(const TCountry& country, int16_t Num);
// The scale both series of the price chart share: the largest of the
// twelve values with a tenth more room (0 when all are 0, which leaves the
// bar chart its own tiny scale).
double PriceChartMax(const ChartValues& a);

// The rows of the list a catalogue of this many goods takes, at most the
// list's room (a longer one is shown a page at a time).
int AgencyListRows(int catalogue);

// One page of the agency's list of goods. A catalogue longer than the list
// holds is shown a page at a time: from the second page on the first row
// leads back to the page before, and up to the last page the last row leads
// on to the next; the rows between are goods in catalogue order.
struct TAgencyPage {
    int first = 1;      // the number of the first good shown (from 1)
    int goods = 0;      // how many goods are shown
    bool back = false;  // row 1 turns back
    bool next = false;  // the last row turns on
    int Rows() const { return goods + int(back) + int(next); }
    // The good of row r (1-based); 0 for a row that turns the page.
    int GoodAt(int r) const;
};
// Page p (from 0) of a catalogue of this many goods; a page past the last is
// the last.
TAgencyPage AgencyPage(int catalogue, int p);

// The names of all goods, in catalogue order.
std::vector<std::string> AgencyGoods();
