#include "market/depot.h"

#include <cmath>

TDepot::TDepot(double AVolume, double ACostKeep)
    : Volume(std::trunc(AVolume)),
      CostKeep(ACostKeep),
      TimeKeepDepot(std::make_unique<TCollection<TInt>>(15, 1)),
      LotColl(std::make_unique<TLotColl>(15, 1)) {}

TDepot::~TDepot() {
    LotColl.reset();
    TimeKeepDepot.reset();
}

void TDepot::Analysis() {}
