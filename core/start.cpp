#include "core/start.h"

#include <memory>

#include "core/cmdline.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "toolkit/random.h"

namespace {

// The calendar cleared, the generator seeded and the catalogue emptied.
void StartCalendar(int16_t seed, const std::string& model) {
    TGameState& g = Game();
    g.mlev = false;
    g.CurDay = g.CurYear = g.GlobalTime = 0;
    g.Model = model;
    SeedRandom(seed);
    g.LotIntCol = std::make_unique<TLotIntColl>();
}

// The model's catalogue and parameters in place, then the country, the
// starting city (never the sixth), the player, the history and the rest of
// the state.
void StartWorld(ModelText text) {
    TGameState& g = Game();
    *g.LotIntCol = std::move(text.kinds);
    g.grb = text.grb;
    g.valut = text.valut;
    g.Country = std::make_unique<TCountry>();
    g.CurCity = int16_t(RandomInt(5));
    g.SelCity = g.CurCity;
    g.Agent = std::make_unique<TAgent>(" ", InitSumMoney, g.Country->At(g.CurCity));
    g.Player = g.Agent.get();

    // The first account entry is left alone.
    for (int i = 1; i <= 720; ++i) {
        g.agent_fortune[i] = g.agent_account[i] = g.agent_credit[i] = g.agent_lot[i] = 0;
    }
    g.agent_fortune[0] = g.Agent->Fortune;
    g.agent_credit[0] = g.Agent->Credit;
    g.agent_lot[0] = 0;
    g.bankrot = 0;
    g.grab = 0;
}

}  // namespace

GameStart StartNewGame(int16_t seed, const std::string& model) {
    StartCalendar(seed, model);
    ModelFile file = ReadModelFile(model);
    if (file.result != ModelLoad::Loaded) return {file.result, file.text.errorLine};
    StartWorld(std::move(file.text));
    return {};
}

bool StartNewGame(int16_t seed, const std::string& model, ModelText text) {
    if (!text.ok) return false;
    StartCalendar(seed, model);
    StartWorld(std::move(text));
    return true;
}

void PrepareFirstTurn() {
    TGameState& g = Game();
    // Kept apart from g.Lev because NextLevel sets that from the wealth before RunTurn charges
    // CostLife.
    const int16_t lev = LevelOf(g.Agent->Wealth());
    if (g.Lev == 0) g.Lev = lev;
    g.Agent->Fortune += CostLife[std::size_t(lev)];
}
