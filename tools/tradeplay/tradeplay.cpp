// The trader's script: plays a game of /R=SEED as a careful trader who goes
// to the exchange every week, buys only what a buyer of the same exchange pays
// more for and sells it there at once, and writes every click and key of it
// as /PLAY input for `torv /NOVIDEO /PLAY=file /R=SEED`, from the intro
// picture to the final report.
//
//     tradeplay SEED OUT.play [--report=FILE] [--game-dir=DIR] [/L=EN]
//
// /L=EN plays the game in English, as `torv /L=EN` does: the clicks and keys
// are the same (the windows stand where they stand in Russian), the report
// is written in English. --report writes the final report as the game writes it to final.txt at the
// end of that play: the game replaying the script must write the same.
//
// The game is played here by the rules the screens call (the purchase, the
// sale with its question for each buyer, the clearance, the weekly turn with
// its messages), so the script meets in the real game exactly the windows
// written for it. The windows stand where the screens' layout puts them, and
// the points inside them (an icon, a question's buttons, a row of a lot
// menu) are where the toolkit draws and hit-tests them.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/cmdline.h"
#include "core/report.h"
#include "core/start.h"
#include "core/state.h"
#include "core/turn.h"
#include "market/agent.h"
#include "market/lot.h"
#include "market/stock.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/input.h"
#include "screens/catalogue.h"
#include "screens/figure_lines.h"
#include "screens/layout.h"
#include "screens/stock_screen.h"
#include "screens/street.h"
#include "toolkit/geometry.h"

namespace {

// ---- The script -------------------------------------------------------------------

using Pt = gr::Point;

std::string gScript = "X Y Event Pause Key\n";

void Click(Pt p) {
    gScript += std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(gr::evLMouseDown) + " 0\n-1 -1 " +
               std::to_string(gr::evLMouseUp) + " 0\n";
}
void Key(int code) { gScript += "-1 -1 " + std::to_string(gr::evKeyDown) + " 0 " + std::to_string(code) + "\n"; }
constexpr int kEscKey = 283, kEnterKey = 7181;
void Esc() { Key(kEscKey); }

Pt IconOf(Pt win, ExchangeCommand c) { return wm::IconPoint(win, c); }
Pt IconOf(Pt win, StreetCommand c) { return wm::IconPoint(win, c); }
Pt YesOf(Pt quest) { return wm::QuestYes(quest); }
Pt NoOf(Pt quest) { return wm::QuestNo(quest); }
using layout::LotRow;

// The windows the trader goes through, where the game opens them.
constexpr Pt kStreet = layout::kMain.origin(), kStock = layout::kBuilding.origin(), kOffers = layout::kOffers.origin(),
             kMine = layout::kMine.origin(), kQuestion = layout::kQuest, kSaleQuestion = layout::kSaleQuest;
constexpr int kOffersUY = layout::kLotRowsBelowText, kMineUY = layout::kLotRowsBelowHead;
constexpr int kReachableOffers = 8;  // rows of the offers' menu inside its window

// ---- The turn's windows --------------------------------------------------------------

// Every message, notice and greeting of a week waits for a key; the crime
// warning stays open until one closes it.
class ScriptedTurnUi : public TurnUi {
public:
    void Message(TurnMessage, double) override { Esc(); }
    void Notice(const TNotice&) override { Esc(); }
    void Increase() override {}
    void Decrease() override {}
    void CrimeWarning() override { Esc(); }
    void Congratulation() override { Esc(); }
    void ShowStatus() override {}
};

// ---- Trading at the exchange -------------------------------------------------------

TAgent& Player() { return *Game().Agent; }
TStock& Exchange() { return *Player().Place->Stock; }
double Unit(const TLot& l) { return l.VolumeBatch > 0 ? l.CostBatch / l.VolumeBatch : 0; }
bool MayPutLots() { return CanPutLotsOnExchange(Player()) == LotsOnExchange::Allowed; }

// Offered lot k bought: the offers, its row, yes; the offers closed.
bool Buy(int k) {
    Click(IconOf(kStock, ExchangeCommand::Buy));
    Click(LotRow(kOffers, kOffersUY, k + 1));
    Click(YesOf(kQuestion));
    const bool bought = BuyOffered(Player(), k) == Purchase::Bought;
    if (!bought) Esc();  // the message why not
    Esc();
    return bought;
}

// The player's lot i offered to the buyers: each buyer of its kind is asked
// about in turn, and only buyer j is accepted.
double SellInto(int i, int j) {
    Click(IconOf(kStock, ExchangeCommand::Sell));
    Click(LotRow(kMine, kMineUY, i + 1));
    Click(YesOf(kQuestion));
    const SaleBill sale = SellOwnLot(Player(), i, [j](int k, const TLot&) {
        Click(k == j ? YesOf(kSaleQuestion) : NoOf(kSaleQuestion));
        return k == j;
    });
    if (!sale) Esc();  // "Сделка не состоялась."
    Esc();
    return sale.Cash;
}

// The player's lot i cleared at half its cost.
void Clear(int i) {
    Click(IconOf(kStock, ExchangeCommand::Clearance));
    Click(LotRow(kMine, kMineUY, i + 1));
    Click(YesOf(kQuestion));
    ClearOwnLot(Player(), i);
    Esc();
}

// What selling vol units of kind num bought at unitCost earns over their cost
// on this exchange, the best buyers first.
double GainHere(int16_t num, double vol, double unitCost) {
    std::vector<std::pair<double, double>> buyers;  // unit price, volume
    const TLotColl& d = *Exchange().LotCollDemand;
    for (int k = 0; k < d.Count(); ++k)
        if (d.At(k)->Num == num && d.At(k)->VolumeBatch > 0) buyers.push_back({Unit(*d.At(k)), d.At(k)->VolumeBatch});
    std::sort(buyers.rbegin(), buyers.rend());
    double gain = 0;
    for (auto [unit, v] : buyers) {
        if (vol <= 0 || unit <= unitCost) break;
        const double units = std::min(vol, v);
        gain += (unit - unitCost) * units;
        vol -= units;
    }
    return gain;
}

// The best sale of one of the player's lots to one buyer: above cost unless
// any price will do.
bool BestSale(bool anyPrice, int& bi, int& bj) {
    const TLotColl& have = *Player().LotCollHave;
    const TLotColl& want = *Exchange().LotCollDemand;
    double best = 0;
    bi = bj = -1;
    for (int i = 0; i < have.Count(); ++i)
        for (int j = 0; j < want.Count(); ++j) {
            const TLot& l = *have.At(i);
            const TLot& d = *want.At(j);
            if (d.Num != l.Num || d.VolumeBatch <= 0) continue;
            if (!anyPrice && Unit(d) <= Unit(l) * 1.0001) continue;
            const double units = std::min(l.VolumeBatch, d.VolumeBatch);
            const double score = anyPrice ? Unit(d) * units : (Unit(d) - Unit(l)) * units;
            if (score > best) best = score, bi = i, bj = j;
        }
    return bi >= 0;
}

// A week at the exchange: the debt paid off first (sales at any price above
// half the cost, else clearance), then profitable sales, then the purchase
// that earns most against this exchange's buyers, while there is one.
void TradeWeek() {
    TAgent& a = Player();
    Click(IconOf(kStreet, StreetCommand::Exchange));
    int bi, bj;
    while (a.Fortune < 0 && MayPutLots()) {
        if (BestSale(true, bi, bj) && Unit(*Exchange().LotCollDemand->At(bj)) * 2 > Unit(*a.LotCollHave->At(bi))) {
            SellInto(bi, bj);
        } else {
            Clear(a.LotCollHave->Count() - 1);
        }
    }
    for (int rounds = 0; rounds < 32; ++rounds) {
        while (MayPutLots() && BestSale(false, bi, bj))
            if (SellInto(bi, bj) <= 0) break;
        if (a.LotCollHave->Count() >= kMaxLotsOnExchange) break;
        const TLotColl& offers = *Exchange().LotCollHave;
        const double budget = a.Fortune - 10 * CostLife[size_t(Game().Lev)];
        int bk = -1;
        double best = 0;
        for (int k = 0; k < std::min(offers.Count(), kReachableOffers); ++k) {
            const TLot& o = *offers.At(k);
            if (o.CostBatch > budget || o.VolumeBatch <= 0) continue;
            const double gain = GainHere(o.Num, o.VolumeBatch, Unit(o));
            if (gain > 0.02 * o.CostBatch && gain > best) best = gain, bk = k;
        }
        if (bk < 0 || !Buy(bk)) break;
    }
    Esc();  // the exchange left: the week passes
}

}  // namespace

int main(int argc, char** argv) {
    std::string gameDir = TORV_GAME_DIR, report;
    std::vector<std::string> pos, languageKeys;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "/L=", 3) == 0 || std::strncmp(argv[i], "/l=", 3) == 0)
            languageKeys.push_back(argv[i]);
        else if (std::strncmp(argv[i], "--game-dir=", 11) == 0)
            gameDir = argv[i] + 11;
        else if (std::strncmp(argv[i], "--report=", 9) == 0)
            report = argv[i] + 9;
        else
            pos.push_back(argv[i]);
    }
    const int seed = pos.size() == 2 ? std::atoi(pos[0].c_str()) : 0;
    if (seed < 1 || seed > 32767) {
        std::fprintf(stderr,
                     "usage: tradeplay SEED OUT.play [--report=FILE] [--game-dir=DIR] [/L=EN]   (SEED as /R=SEED)\n");
        return 2;
    }
    // Paths as given, before the game directory becomes the current one.
    char* here = getcwd(nullptr, 0);
    auto absolute = [here](const std::string& p) { return p.empty() || p[0] == '/' ? p : std::string(here) + "/" + p; };
    const std::string out = absolute(pos[1]);
    report = absolute(report);
    std::free(here);
    if (chdir(gameDir.c_str()) != 0) {
        std::fprintf(stderr, "tradeplay: no game directory %s\n", gameDir.c_str());
        return 2;
    }
    if (!UseLanguage(LanguageKey(languageKeys))) {
        std::fprintf(stderr, "tradeplay: the game has no language %s here\n", LanguageKey(languageKeys).c_str());
        return 2;
    }

    NewGame();
    if (const GameStart start = StartNewGame(int16_t(seed), "default.dat"); start.model != ModelLoad::Loaded) {
        std::fprintf(stderr, "tradeplay: the model TASK/default.dat cannot be used (line %d)\n", start.errorLine);
        return 1;
    }
    Player().Name = "Иван"_cp;
    PrepareFirstTurn();

    // Past the intro picture, the name Иван (CP866) confirmed, the greeting closed.
    Click(layout::kPastPicture);
    for (int ch : {136, 162, 160, 173}) Key(ch);
    Key(kEnterKey);
    Esc();

    ScriptedTurnUi ui;
    bool quiet = false;
    int weeks = 0;
    TurnEnd end;
    while ((end = RunTurn(ui, quiet)) == TurnEnd::GoesOn) {
        TradeWeek();
        ++weeks;
    }

    std::FILE* f = std::fopen(out.c_str(), "wb");
    if (!f || std::fwrite(gScript.data(), 1, gScript.size(), f) != gScript.size() || std::fclose(f) != 0) {
        std::perror(out.c_str());
        return 1;
    }
    if (!report.empty() &&
        !WriteReportFile(report, SummaryLines(Edition(), CurrentFigures(), SummaryKind::FinalReport))) {
        std::perror(report.c_str());
        return 1;
    }
    std::printf("%s: %d weeks at the exchange, %s, cash %.2f\n", out.c_str(), weeks,
                end == TurnEnd::Lost ? "bankrupt" : "to the end of the eleventh year", Player().Fortune);
    return end == TurnEnd::Lost ? 1 : 0;
}
