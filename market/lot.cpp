/*
 * Makes lots from the goods catalogue, prices them and lays them out as table rows. New and
 * repriced lots both get their price from KindPrice, whose random draws come in a fixed order, so
 * adding or moving a draw changes what the same generator state produces. Market().LotIntCol must
 * be loaded before a lot is made or repriced.
 */
#include "market/lot.h"

#include <cmath>

#include "toolkit/format.h"
#include "market/model.h"
#include "toolkit/random.h"
#include "market/market_state.h"
#include "platform/cp866.h"
#include "toolkit/edition.h"

// Truncation goes toward zero, 12.9 to 12, so a volume below 1 becomes 0, the case PutInfo guards
// its division against.
TLot::TLot(int16_t ANum, const std::string& AName, double AVolume, double ACost, int16_t ATimeKeep,
           int16_t ACoefWeight)
    : Num(ANum),
      TimeKeep(ATimeKeep),
      CoefWeight(ACoefWeight),
      Name(AName),
      VolumeBatch(std::trunc(AVolume)),
      CostBatch(std::trunc(ACost)) {}

std::string TLot::PutInfo(int16_t) const {
    // A sold-out lot (volume 0) is never listed; its unit price would be shown as 0.
    double unit = VolumeBatch != 0 ? CostBatch / VolumeBatch : 0;
    // The columns of LotTableHead, the name's less the header's leading blank.
    const auto& w = Edition().Lots;
    const std::string bar = "│"_cp;
    return PadRight(Name, w.Name) + bar + PadLeft(RndText(unit), w.Unit) + bar +
           PadLeft(RndText(VolumeBatch), w.Volume) + bar + PadLeft(RndText(CostBatch), w.Total);
}

const std::vector<std::string>& LotTableHead() { return Edition().Lots.Head; }

int16_t FillLotLines(const TLotColl& coll, std::vector<std::string>& lines) {
    int16_t n = int16_t(coll.Count());
    // The vector only grows: rows past the returned count may remain from a longer list, so
    // callers must stop at n.
    if (int(lines.size()) < n) lines.resize(n);
    for (int16_t k = 0; k < n; ++k) lines[k] = coll.At(k)->PutInfo(k);
    return n;
}

double LotsCost(const TLotColl& coll) {
    double sum = 0;
    for (int k = 0; k < coll.Count(); ++k) sum += coll.At(k)->CostBatch;
    return sum;
}

double KindPrice(const TLotInt& E, double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx) {
    // Separate variables fix the order of the draws, which C++ leaves open within one expression.
    // With draws of 100 each, both coefficients 1 and weights 0.4, 0.1 and 0.1, the price is 40 +
    // 10 + 10 = 60.
    double g1 = GeneratVar(E.CostBatchLow, E.CostBatchHigh);
    double g2 = GeneratVar(E.CostBatchLow, E.CostBatchHigh);
    double g3 = GeneratVar(E.CostBatchLow, E.CostBatchHigh);
    return wY * g1 * E.YearCoef(YearIdx) + wM * g2 * E.Mon[MonIdx] + wC * g3;
}

std::unique_ptr<TLot> NewCatalogueLot(double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx) {
    TLotIntColl& cat = *Market().LotIntCol;
    int k = RandomInt(uint16_t(cat.Count()));
    const TLotInt& E = *cat.At(k);
    double vol = GeneratVar(E.VolBatchLow, E.VolBatchHigh);
    double price = KindPrice(E, wY, wM, wC, YearIdx, MonIdx);
    // The volume is not yet truncated here: 10.5 units at 4 cost 42, while the lot keeps a volume
    // of 10.
    double cost = E.CoefWeight == 1 ? price * vol : price;
    return std::make_unique<TLot>(E.Num, E.Name, vol, cost, E.TimeKeep, E.CoefWeight);
}

void RepriceLot(TLot* Lot, double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx) {
    // ParseModel accepts a kind only when its Num is its position counted from 1, so Num - 1 is
    // the index.
    const TLotInt& E = *Market().LotIntCol->At(Lot->Num - 1);
    double price = KindPrice(E, wY, wM, wC, YearIdx, MonIdx);
    Lot->CostBatch = Lot->CoefWeight == 1 ? Lot->VolumeBatch * price : price;
}
