#include "core/report.h"

#include <cstdio>

#include "toolkit/format.h"
#include "core/state.h"
#include "market/world.h"
#include "market/agent.h"
#include "market/bank.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "market/edition_rules.h"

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
    return f.valute * f.dollCost + (f.fortune + f.lotsHalf) + f.account - f.credit;
}

std::vector<std::string> SummaryLines(const SummaryFigures& f, SummaryKind kind) {
    const double cash = f.fortune + f.lotsHalf;
    const double total = FinalTotal(f);
    auto row = [](const char* label, const std::string& value) {
        return std::string(label) + PadRight(value, 18) + "│"_cp;
    };
    static const std::string cashLabel = "│ Наличных денег            │ "_cp;
    static const std::string accountLabel = "│ На счетах                 │ "_cp;
    static const std::string creditLabel = "│ Задолженность по кредиту  │ "_cp;
    static const std::string currencyFinal = "│ В твердой валюте          │ "_cp;
    static const std::string totalLabel = "│ Общая сумма               │ "_cp;
    std::vector<std::string> lines;
    lines.push_back(" " + DateText(f.curDay, f.curYear) + YearWord() + ", модель - "_cp + f.model);
    if (EditionRules().FinalBlankLine && kind == SummaryKind::FinalReport) lines.push_back(" ");
    if (kind == SummaryKind::ExitMenu)
        lines.push_back("┌───────────────────────────────────────────────┐"_cp);
    else
        lines.push_back("┌┤ final.txt ├──────────────────────────────────┐"_cp);
    lines.push_back("│ Бизнесмен "_cp + PadRight(f.name, 36) + "│"_cp);
    lines.push_back("├───────────────────────────┬───────────────────┤"_cp);
    lines.push_back(row(cashLabel.c_str(), cash < 0 ? "0" : IntText(cash)));
    lines.push_back(row(accountLabel.c_str(), IntText(f.account)));
    lines.push_back(row(creditLabel.c_str(), IntText(f.credit)));
    const std::string& currency = kind == SummaryKind::ExitMenu ? EditionRules().ExitMenuCurrency : currencyFinal;
    lines.push_back(row(currency.c_str(), Fix2(f.valute)));
    lines.push_back("├───────────────────────────┼───────────────────┤"_cp);
    lines.push_back(row(totalLabel.c_str(), IntText(total)));
    lines.push_back("└───────────────────────────┴───────────────────┘"_cp);
    return lines;
}

bool WriteReportFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text = "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return dos::WriteDosFileWhole(path, text);
}
