/*
 * Keeps the installed market; Market() installs a static fallback, generator included, when there
 * is none.
 */
#include "market/market_state.h"

namespace {
TMarketState* g_market = nullptr;
}

TMarketState& Market() {
    if (!g_market) {
        static TMarketState fallback;
        UseMarket(&fallback);
    }
    return *g_market;
}

void UseMarket(TMarketState* market) {
    g_market = market;
    UseGenerator(market ? &market->Random : nullptr);
}
