#pragma once
// Lots: batches of one kind of goods, their unit price, and how a lot is made
// up and priced from the goods catalogue.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/collection.h"

struct TLotInt;

class TLot {
public:
    // The volume and the cost are kept as their integer parts.
    TLot(int16_t ANum, const std::string& AName, double AVolume, double ACost, int16_t ATimeKeep, int16_t ACoefWeight);

    // The price of one unit; 0 for a sold-out lot (volume 0), which no table lists.
    double UnitPrice() const { return VolumeBatch != 0 ? CostBatch / VolumeBatch : 0; }

    int16_t Num;
    int16_t TimeKeep;
    int16_t CoefWeight;  // 1: the catalogue's cost bounds are per unit, else per lot
    std::string Name;
    double VolumeBatch;
    double CostBatch;
};

// Every collection of lots; its capacity is a rule of the game.
using TLotColl = TCollection<TLot>;

// The sum of CostBatch over a collection (0 when empty).
double LotsCost(const TLotColl& coll);

// The price of a kind for the given weights and coefficient indexes: three
// draws spread over the kind's cost range, in the order year, month, constant.
double KindPrice(const TLotInt& E, double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx);

// A new lot of a random kind: draws the kind, the volume, then the price.
std::unique_ptr<TLot> NewCatalogueLot(double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx);

// A new price for a lot; the volume stays.
void RepriceLot(TLot* Lot, double wY, double wM, double wC, int16_t YearIdx, int16_t MonIdx);
