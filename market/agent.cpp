/*
 * Sets up the player's money and lots and ranks a total by counting the thresholds it reaches:
 * exactly 10000000 passes two, giving level 3.
 */
#include "market/agent.h"

#include "market/world.h"

TAgent::TAgent(const std::string& AName, double AFortune, TCity* APlace)
    : Name(AName), Fortune(AFortune), LotCollHave(std::make_unique<TLotColl>(kAgentLots)), Place(APlace) {}

TAgent::~TAgent() { LotCollHave.reset(); }

double TAgent::Wealth() const { return Fortune + Account - Credit; }

int16_t LevelOf(double total) {
    int16_t lev = 1;
    for (double threshold : LevelThresholds)
        if (total >= threshold) ++lev;
    return lev;
}
