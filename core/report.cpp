/*
 * Copies the figures of the running game into a SummaryFigures, from which FinalTotal works out
 * the player's total, and writes finished report lines to a file.
 */
#include "core/report.h"

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/world.h"
#include "platform/files.h"

SummaryFigures CurrentFigures() {
    const TGameState& g = Game();
    const TAgent& a = *g.Agent;
    SummaryFigures f;
    f.curDay = g.CurDay;
    f.curYear = g.CurYear;
    f.model = g.Model;
    f.name = a.Name;
    f.fortune = a.Fortune;
    for (int k = 0; k < a.LotCollHave->Count(); ++k) f.lotsHalf += a.LotCollHave->At(k)->CostBatch / 2;
    f.account = a.Account;
    f.credit = a.Credit;
    f.valute = a.Valute;
    f.dollCost = a.Place->Bank->DollCost;
    return f;
}

double FinalTotal(const SummaryFigures& f) {
    // With 10 of currency at rate 5, 100 cash, 20 for lots, 30 deposited and 40 owed: 50 + 120 +
    // 30 - 40 = 160.
    return f.valute * f.dollCost + (f.fortune + f.lotsHalf) + f.account - f.credit;
}

bool WriteReportFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text = "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return dos::WriteDosFileWhole(path, text);
}
