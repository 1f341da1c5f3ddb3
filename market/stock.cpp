#include "market/stock.h"

#include "core/random.h"
#include "core/state.h"

TStock::TStock() {
    int16_t nHave = int16_t(RandomInt(7) + 3);
    int16_t nDemand = int16_t(10 - nHave);
    LotCollHave = std::make_unique<TLotColl>(nHave, 1);
    LotCollDemand = std::make_unique<TLotColl>(nDemand, 1);
    for (int k = 0; k < nHave; ++k) LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    for (int k = 0; k < nDemand; ++k) LotCollDemand->Insert(NewCatalogueLot(0.4, 0.4, 0.2, 0, 0));
}

TStock::~TStock() {
    LotCollHave.reset();
    LotCollDemand.reset();
}

void TStock::Analysis() {
    const TGameState& g = Game();
    const int16_t month = int16_t(g.CurDay / 30);
    // A dropped lot leaves the game.
    auto drop = [](TLotColl& coll) {
        int k = RandomInt(uint16_t(coll.Count()));
        coll.AtDelete(k).reset();
    };
    int r = RandomInt(100);
    if (LotCollHave->Count() > 1 && r < 25) drop(*LotCollHave);
    if (LotCollHave->Count() > 0) {
        int j = RandomInt(uint16_t(LotCollHave->Count()));
        RepriceLot(LotCollHave->At(j), 0.4, 0.3, 0.1, g.CurYear, month);
    }
    r = RandomInt(100);
    if (LotCollDemand->Count() > 1 && r > 75) drop(*LotCollDemand);
    if (LotCollDemand->Count() > 0) {
        int j = RandomInt(uint16_t(LotCollDemand->Count()));
        RepriceLot(LotCollDemand->At(j), 0.4, 0.4, 0.2, g.CurYear, month);
    }
    while (LotCollHave->Count() < LotCollHave->Limit()) LotCollHave->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
    while (LotCollDemand->Count() < LotCollDemand->Limit())
        LotCollDemand->Insert(NewCatalogueLot(0.4, 0.1, 0.1, 0, 0));
}
