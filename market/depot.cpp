/*
 * Keeps lots for a fee, puts them at a weekly risk of loss, and moves them between player and
 * depot. Index k means the same lot in LotColl and TimeKeepDepot, so both lists must change
 * together, as they do in StoreInDepot and Remove.
 */
#include "market/depot.h"

#include <cmath>
#include <cstdlib>

#include "market/agent.h"
#include "market/market_state.h"
#include "toolkit/random.h"

TDepot::TDepot(double AVolume, double ACostKeep)
    : Volume(std::trunc(AVolume)), CostKeep(ACostKeep), LotColl(std::make_unique<TLotColl>(kDepotLots)) {}

TDepot::~TDepot() { LotColl.reset(); }

DepotStore TDepot::Accepts(const TLot& Lot) const {
    if (LotColl->Count() >= kDepotLots) return DepotStore::Full;
    if (Lot.VolumeBatch > Volume) return DepotStore::TooLarge;
    return DepotStore::Stored;
}

DepotStore TDepot::StoreInDepot(std::unique_ptr<TLot>& Lot) {
    DepotStore r = Accepts(*Lot);
    // On a refusal the caller still owns the lot; once it is stored, the caller's pointer is
    // empty.
    if (r != DepotStore::Stored) return r;
    LotColl->Insert(std::move(Lot));
    TimeKeepDepot.push_back(Market().GlobalTime);
    return DepotStore::Stored;
}

double TDepot::StorageFee(int k) const {
    double days = std::abs(Market().GlobalTime - TimeKeepDepot[std::size_t(k)]);
    // 20 units kept 3 days at a CostKeep of 0.5 cost 30 before insurance.
    double fee = LotColl->At(k)->VolumeBatch * (days * CostKeep);
    if (Strach) fee = fee * kInsuredFeeFactor;
    return fee;
}

std::unique_ptr<TLot> TDepot::LoadFromDepot(int k, double Cash) {
    // The cash must exceed the fee: a fee of 30 is refused with exactly 30.
    if (StorageFee(k) < Cash) return Remove(k);
    return nullptr;
}

std::unique_ptr<TLot> TDepot::Remove(int k) {
    TimeKeepDepot.erase(TimeKeepDepot.begin() + k);
    return LotColl->AtDelete(k);
}

void TDepot::Analysis() {
    // The chance is drawn every week, stored lots or not, so the generator
    // moves on the same way in every game.
    if (RandomInt(100) >= kDisasterChance || LotColl->Count() == 0) return;
    int k = RandomInt(uint16_t(LotColl->Count()));
    // Read before Remove below, whose returned lot is dropped and so destroyed.
    double value = LotColl->At(k)->CostBatch;
    TMarketState& m = Market();
    if (Strach) {
        m.Player->Fortune += value;
        m.grab += value;
    } else {
        TNotice n;
        n.kind = TNotice::Kind::Disaster;
        n.value = value;
        m.Notices.push_back(n);
    }
    Remove(k);
}

DepotStore StoreOwnLot(TAgent& a, TDepot& depot, int k) {
    // Asked before the lot leaves the player, as a refusal after that would destroy it with the
    // local pointer.
    DepotStore r = depot.Accepts(*a.LotCollHave->At(k));
    if (r != DepotStore::Stored) return r;
    std::unique_ptr<TLot> lot = a.LotCollHave->AtDelete(k);
    return depot.StoreInDepot(lot);
}

TakeOutBill TakeOutLot(TAgent& a, TDepot& depot, int k) {
    TakeOutBill bill;
    // Worked out first, because loading erases the storing time it depends on.
    const double fee = depot.StorageFee(k);
    bill.Fee = fee;
    std::unique_ptr<TLot> lot = depot.LoadFromDepot(k, a.Fortune);
    if (!lot) return bill;
    a.Fortune -= fee;
    bill.Volume = lot->VolumeBatch;
    if (a.LotCollHave->Count() < a.LotCollHave->Limit()) {
        a.LotCollHave->Insert(std::move(lot));
        bill.result = TakeOut::Taken;
    } else {
        // The fee stays paid, and storing the lot again starts its time afresh.
        depot.StoreInDepot(lot);  // its place was free a moment ago
        bill.result = TakeOut::PutBack;
    }
    return bill;
}

Insurance Insure(TAgent& a, TDepot& depot) {
    if (depot.Strach) return Insurance::AlreadyInsured;
    if (a.Fortune < kInsuranceFee) return Insurance::NoMoney;
    depot.Strach = true;
    a.Fortune -= kInsuranceFee;
    return Insurance::Insured;
}
