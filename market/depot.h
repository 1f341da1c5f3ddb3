#pragma once
// The warehouse of a city: lots stored for a fee per unit and day, paid on
// taking them out; an insurance bought once; the weekly disaster.

#include <cstdint>
#include <memory>
#include <vector>

#include "market/lot.h"

class TAgent;

// A warehouse stores at most this many lots, whatever their size.
constexpr int kDepotLots = 15;
// The one-time fee of the insurance, and the surcharge on the storage fee of
// insured goods.
constexpr double kInsuranceFee = 5000;
constexpr double kInsuredFeeFactor = 1.1;
// The chance of a disaster, per warehouse and week, in percent.
constexpr int kDisasterChance = 3;

enum class DepotStore { Stored, Full, TooLarge };

class TDepot {
public:
    // Keeps the integer part of the capacity and the fee rate as it is.
    TDepot(double AVolume, double ACostKeep);
    ~TDepot();

    // Stores Lot (it then leaves the caller) with the date as its storage
    // start; a full warehouse, or a lot larger than Volume, leaves it with the
    // caller. Storing never reduces Volume.
    DepotStore StoreInDepot(std::unique_ptr<TLot>& Lot);
    // Whether Lot would be stored now (Stored), and why not otherwise.
    DepotStore Accepts(const TLot& Lot) const;

    // The fee for taking out stored lot k now: its units times the days since
    // it was stored times CostKeep, 10 % more when insured.
    double StorageFee(int k) const;

    // Taking out stored lot k (the player's choice) with Cash the player's
    // cash: when its fee (StorageFee) is below the cash, the lot, out of the
    // warehouse; otherwise none, and the lot stays. Equal cash is not enough.
    std::unique_ptr<TLot> LoadFromDepot(int k, double Cash);

    // The weekly disaster: with a chance of 3 % one stored lot is lost. An
    // insured lot's cost goes into the player's cash and the payout to be
    // announced (grab); an uninsured one is told as a Disaster notice.
    void Analysis();

    double Volume;
    double CostKeep;
    bool Strach = false;
    std::vector<int16_t> TimeKeepDepot;  // the storage start of each stored lot, beside LotColl
    std::unique_ptr<TLotColl> LotColl;   // capacity 15

private:
    // Takes lot k and its storage start out; the lot is returned.
    std::unique_ptr<TLot> Remove(int k);
};

// ---- The player at the warehouse of the city ----

// Storing the player's lot k: it leaves the player's lots when the warehouse
// takes it, and stays where it is otherwise. Storing costs nothing.
DepotStore StoreOwnLot(TAgent& a, TDepot& depot, int k);

// Taking out stored lot k: the fee leaves the cash; the lot joins the
// player's lots, or, when the player already carries 10, goes back into the
// warehouse with a new storage start (the fee is not returned). Without the
// cash for the fee nothing changes. Fee and Volume are the bill's figures;
// refused, Fee is the fee the cash did not exceed.
enum class TakeOut { Taken, PutBack, NoMoney };
struct TakeOutBill {
    TakeOut result = TakeOut::NoMoney;
    double Fee = 0;
    double Volume = 0;
};
TakeOutBill TakeOutLot(TAgent& a, TDepot& depot, int k);

// Buying the insurance of a warehouse for 5000 coins of cash.
enum class Insurance { Insured, AlreadyInsured, NoMoney };
Insurance Insure(TAgent& a, TDepot& depot);
// Answering no to the insurance: it ends, and nothing is refunded.
inline void CancelInsurance(TDepot& depot) { depot.Strach = false; }
