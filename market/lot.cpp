/*
 * Makes and prices lots from the goods catalogue of the current market. Creation and repricing
 * both go through KindPrice, which draws from the random generator, so the order of the draws
 * decides the outcome for a given generator state.
 */
#include "market/lot.h"

#include <cmath>

#include "market/market_state.h"
#include "market/model.h"
#include "platform/cp866.h"
#include "toolkit/format.h"
#include "toolkit/random.h"

TLot::TLot(int16_t ANum, const std::string& AName, double AVolume, double ACost, int16_t ATimeKeep, int16_t ACoefWeight)
    : Num(ANum),
      TimeKeep(ATimeKeep),
      CoefWeight(ACoefWeight),
      Name(AName),
      VolumeBatch(std::trunc(AVolume)),
      CostBatch(std::trunc(ACost)) {}

double LotsCost(const TLotColl& coll) {
    double sum = 0;
    for (int k = 0; k < coll.Count(); ++k) sum += coll.At(k)->CostBatch;
    return sum;
}

double KindPrice(const TLotInt& E, double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx) {
    // Separate statements fix which draw goes with which weight; inside one expression C++ would
    // leave the order of the calls open.
    double g1 = GeneratVar(E.CostBatchLow, E.CostBatchHigh);
    double g2 = GeneratVar(E.CostBatchLow, E.CostBatchHigh);
    double g3 = GeneratVar(E.CostBatchLow, E.CostBatchHigh);
    return wY * g1 * E.YearCoef(YearIdx) + wM * g2 * E.Mon[MonIdx] + wC * g3;
}

std::unique_ptr<TLot> NewCatalogueLot(double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx) {
    const TLotIntColl& cat = *Market().LotIntCol;
    const TLotInt& E = cat[RandomInt(uint16_t(cat.size()))];
    double vol = GeneratVar(E.VolBatchLow, E.VolBatchHigh);
    double price = KindPrice(E, wY, wM, wC, YearIdx, MonIdx);
    // With a drawn price of 3 and a volume of 10.9, a per-unit lot costs 32.7; TLot then keeps
    // volume 10 and cost 32.
    double cost = E.CoefWeight == 1 ? price * vol : price;
    return std::make_unique<TLot>(E.Num, E.Name, vol, cost, E.TimeKeep, E.CoefWeight);
}

void RepriceLot(TLot* Lot, double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx) {
    // Num counts from 1 and the index is unchecked, so the lot must belong to the catalogue now
    // installed.
    const TLotInt& E = (*Market().LotIntCol)[std::size_t(Lot->Num - 1)];
    double price = KindPrice(E, wY, wM, wC, YearIdx, MonIdx);
    Lot->CostBatch = Lot->CoefWeight == 1 ? Lot->VolumeBatch * price : price;
}
