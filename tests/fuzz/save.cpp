// A saved game (SAVE\<name>.bis) as the game reads it: the whole file checked,
// then the consistency test, then put into a fresh game of six cities the way
// the start-up does, which then plays on: weekly turns to the end of the game
// or for a year and a half, and after each the texts of the player's status,
// of every bank's and warehouse's information and of the exit menu's summary,
// as their windows would show them. The game must stay one that can be: the
// date the calendar's, the money finite, no storage fee below 0 for goods,
// the player's deposits and credit debt those the banks keep.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/report.h"
#include "core/saves.h"
#include "core/start.h"
#include "core/state.h"
#include "core/turn.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/bank_lines.h"
#include "screens/edition.h"
#include "screens/figure_lines.h"
#include "screens/lot_table.h"

namespace {

// A small catalogue, so that a game with its cities exists to restore into.
void MakeGame() {
    NewGame();
    if (!StartNewGame(
            1, "default.dat",
            ParseModel("1 600\n"
                       "1\nЗерно\n1 1 1 1 1 1 1 1 1 1 1 2\n1 1 1 1 1 1 1 1 1 3\n100 300\n10 20\n180\n1\n"_cp)))
        __builtin_trap();
}

// The turn's windows and sounds: their texts are made, nothing is shown.
class SilentUi : public TurnUi {
public:
    std::size_t chars = 0;
    void Message(TurnMessage what, double figure) override {
        chars += TurnMessageText(FullEdition(), what, figure).size();
    }
    void Notice(const TNotice& n) override { chars += n.text.size(); }
    void Increase() override {}
    void Decrease() override {}
    void CrimeWarning() override {}
    void Congratulation() override {}
    void ShowStatus() override {}
};

// The texts the information windows show; their sizes go to a sink, so that
// nothing is optimised away.
std::size_t InformationTexts() {
    TGameState& g = Game();
    TAgent& a = *g.Agent;
    const TEdition& e = FullEdition();
    std::size_t chars = StatusTitle(e, g.CurDay, g.CurYear).size();
    for (const std::string& line : StatusLines(e, a, g.Lev)) chars += line.size();
    const LotTable table(e.LotTable);
    chars += std::size_t(table.Rows(*a.LotCollHave).size());
    const BankLines bank(Edition());
    for (int i = 0; i < g.Country->Count(); ++i) {
        TCity& city = *g.Country->At(i);
        for (const std::string& line : bank.Info(*city.Bank)) chars += line.size();
        if (city.Bank->Credit > 0) chars += bank.CreditDue(*city.Bank).size();
        chars += std::size_t(table.Rows(*city.Depot->LotColl).size());
        // Storing goods never pays the player (a lot a model drew below 0 in
        // volume is the model's odd case, and pays as it would in play).
        for (int k = 0; k < city.Depot->LotColl->Count(); ++k)
            if (city.Depot->LotColl->At(k)->VolumeBatch >= 0 && !(city.Depot->StorageFee(k) >= 0)) __builtin_trap();
    }
    for (const std::string& line : SummaryLines(e, CurrentFigures(), SummaryKind::ExitMenu)) chars += line.size();
    return chars;
}

volatile std::size_t g_sink = 0;

bool SameSum(double total, double banks) { return std::fabs(total - banks) <= 0.01 + 1e-9 * std::fabs(banks); }

// What every game holds after a turn.
void CheckGame() {
    const TGameState& g = Game();
    const TAgent& a = *g.Agent;
    if (g.CurYear < 0 || g.CurYear > SumYear || g.CurDay < 0 || g.CurDay >= YearDate || g.CurDay % DeltaDate != 0)
        __builtin_trap();
    for (double v : {a.Fortune, a.Credit, a.Account, a.Valute, g.grab})
        if (!std::isfinite(v)) __builtin_trap();
    if (!CityRecordsSaved()) return;
    double deposits = 0, debts = 0;
    for (int i = 0; i < g.Country->Count(); ++i) {
        const TBank& b = *g.Country->At(i)->Bank;
        if (b.Account < 0 || b.Credit < 0) __builtin_trap();
        deposits += b.Account;
        debts += b.Credit * b.CredProcent / 100 * TimeCredit + b.Credit;
    }
    if (!SameSum(a.Account, deposits) || !SameSum(a.Credit, debts)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<SavedGame> read = ReadGame(std::string(reinterpret_cast<const char*>(data), size));
    if (!read) return 0;
    const SavedGame& s = *read;
    (void)ModelNameAltered(s, "default.dat");
    if (!Consistent(s)) return 0;
    MakeGame();
    RestoreGame(s, Game());
    (void)StoreGame(Game(), s.Extra ? s.Extra->StreetView : 5);  // what was read can be written again
    PrepareFirstTurn();
    SilentUi ui;
    std::size_t chars = InformationTexts();
    for (int week = 0; week < 108; ++week) {
        bool flag = false;
        const TurnEnd end = RunTurn(ui, flag);
        CheckGame();
        if (end != TurnEnd::GoesOn) break;
        chars += InformationTexts();
    }
    g_sink = g_sink + chars + ui.chars;
    return 0;
}
