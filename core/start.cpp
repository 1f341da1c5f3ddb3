#include "core/start.h"

#include <memory>

#include "core/cmdline.h"
#include "core/random.h"
#include "core/state.h"
#include "core/world.h"
#include "market/agent.h"
#include "screens/proc.h"

TLotIntColl::LoadResult StartNewGame(int16_t seed, const std::string& model, int& errorLine) {
    TGameState& g = Game();

    // The calendar and the model file.
    g.mlev = false;
    g.omka = 0;
    g.CurDay = g.CurYear = g.GlobalTime = 0;
    g.Model = model;

    // The generator.
    SeedRandom(seed);

    // The goods catalogue.
    g.LotIntCol = std::make_unique<TLotIntColl>(15, 2);
    errorLine = 0;
    TLotIntColl::LoadResult loaded = g.LotIntCol->Load(g.Model, errorLine);
    if (loaded != TLotIntColl::LoadResult::Loaded) return loaded;

    // The country, the starting city (never the sixth), the player.
    g.Country = std::make_unique<TCountry>(6, 0);
    g.CurCity = int16_t(RandomInt(5));
    g.SelCity = g.CurCity;
    g.Agent = std::make_unique<TAgent>(" ", InitSumMoney, g.Country->At(g.CurCity));

    // The history and the rest of the state; the first account entry is left alone.
    for (int i = 1; i <= 720; ++i) {
        g.agent_fortune[i] = g.agent_account[i] = g.agent_credit[i] = g.agent_lot[i] = 0;
    }
    g.agent_fortune[0] = g.Agent->Fortune;
    g.agent_credit[0] = g.Agent->Credit;
    g.agent_lot[0] = 0;
    g.bankrot = 0;
    g.grab = 0;
    sound_flag() = false;
    return loaded;
}

void PrepareFirstTurn() {
    TGameState& g = Game();
    g.Lev = LevelOf(g.Agent->Wealth());
    g.Agent->Fortune += CostLife[g.Lev];
}
