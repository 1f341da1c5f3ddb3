#include "market/bank.h"

#include <cmath>

#include "market/model.h"
#include "toolkit/random.h"
#include "market/market_state.h"

double BaseDollCost() {
    const TMarketState& g = Market();
    const TLotIntColl& cat = *g.LotIntCol;
    double monthSum = 0, yearSum = 0;
    for (int k = 0; k < cat.Count(); ++k) {
        monthSum += cat.At(k)->Mon[g.CurDay / 30];
        yearSum += cat.At(k)->YearCoef(g.CurYear);
    }
    return g.valut * monthSum * yearSum / cat.Count();
}

TBank::TBank(double AAktive, double AAccProcent, double ACredProcent)
    : Aktive(std::trunc(AAktive)), AccProcent(std::trunc(AAccProcent)), CredProcent(std::trunc(ACredProcent)) {
    double base = BaseDollCost();
    DollCost = base + RandomInt(100);
}

void TBank::Analysis(double& Due, double& Interest, const std::string&) {
    Due = 0;
    Interest = 0;
}
