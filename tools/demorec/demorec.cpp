// Writes DEMO.REC: the demo's recorded play, about two and a half minutes of
// a game in the world of /R=1 that shows the game off, then the visitor's turn
// on the street.
//
//     demorec DEMO.REC
//
// The windows stand where screens/layout.h puts them, the points inside them
// where the toolkit draws them (toolkit/geometry.h). The
// cursor glides between the points in short moves, so that a watcher can
// follow it; the pauses leave time to read.
//
// In the world of /R=1 the player starts in Б. Банкировка, whose exchange
// offers as its first lot 82 units of medicines, 69 of which Тамбург buys.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "market/agency.h"
#include "market/world.h"
#include "platform/input.h"
#include "screens/agency_screen.h"
#include "screens/bank_screen.h"
#include "screens/layout.h"
#include "screens/status.h"
#include "screens/stock_screen.h"
#include "screens/street.h"
#include "screens/trip_screen.h"
#include "toolkit/geometry.h"

namespace {

using gr::Point;

template <typename Command>
Point Icon(Point w, Command c) {
    return wm::IconPoint(w, c);
}
Point Close(Point w, bool iconBar = false) { return wm::CloseButton(w, iconBar); }
Point Yes(Point q) { return wm::QuestYes(q); }
using layout::LotRow;
Point City(int i) { return layout::CityPoint(CoorCity[std::size_t(i)].x, CoorCity[std::size_t(i)].y); }

constexpr int kMove = gr::evMouseMove, kPress = gr::evLMouseDown, kEsc = 27;

class Recording {
public:
    // The cursor glides to p, rests there for pause ms and presses.
    void Click(Point p, int pause = 900) {
        Glide(p);
        Line(p, kPress, pause);
    }
    // Nothing happens for ms: time to look.
    void Look(int ms) { Line(at_, 0, ms); }
    // Esc: the menu or window in front left without a choice.
    void Esc(int pause = 600) { Line(at_, kEsc, pause); }

    std::string Text() const {
        std::string out = "Torvel demo /R=1 (X Y Event Pause)\n";
        for (const std::string& l : lines_) out += l + "\n";
        return out;
    }
    int Milliseconds() const { return ms_; }

private:
    void Glide(Point p) {
        const int dx = p.x - at_.x, dy = p.y - at_.y;
        const int steps = std::max(std::abs(dx), std::abs(dy)) / 16;
        const Point from = at_;
        for (int i = 1; i < steps; ++i) Line({from.x + dx * i / steps, from.y + dy * i / steps}, kMove, 15);
    }
    void Line(Point p, int event, int pause) {
        at_ = p;
        ms_ += pause;
        lines_.push_back(std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(event) + " " +
                         std::to_string(pause));
    }
    Point at_{325, 165};
    int ms_ = 0;
    std::vector<std::string> lines_;
};

// The windows the play goes through, where the game opens them.
constexpr Point kMain = layout::kMain.origin(), kBank = layout::kBuilding.origin(),
                kBankInfo = layout::kBankInfo.origin(), kCredit = layout::kDemoCredit.origin(),
                kStock = layout::kBuilding.origin(), kOffers = layout::kOffers.origin(), kQuestion = layout::kQuest,
                kSaleQuestion = layout::kSaleQuest, kMine = layout::kMine.origin(), kStatus = layout::kStatus.origin(),
                kLots = layout::kLots, kChart = layout::kHistoryChart.origin(), kMap = layout::kMap.origin(),
                kWelcome = layout::kWelcome.origin(), kGreeting = layout::kGreeting.origin();
// The agency stands higher for a longer catalogue: the default model's is of
// fourteen goods.
const Point kAgency{layout::kAgencyX, layout::AgencyWindowY(AgencyListRows(14))};

void Play(Recording& r) {
    // The intro picture, the greeting.
    r.Click(layout::kPastPicture, 4000);
    r.Click(Close(kGreeting), 9000);

    // A walk along the street and back.
    for (StreetCommand c : {StreetCommand::WalkRight, StreetCommand::WalkRight, StreetCommand::WalkRight,
                            StreetCommand::WalkLeft, StreetCommand::WalkLeft, StreetCommand::WalkLeft})
        r.Click(Icon(kMain, c), 2000);

    // The bank: its information (the building), then the demo's credit.
    r.Click(Icon(kMain, StreetCommand::Bank), 1200);
    r.Click(layout::kBankCounterClick, 2000);
    r.Click(Close(kBankInfo), 7000);
    r.Click(Icon(kBank, BankCommand::Credit), 1200);
    r.Click(Close(kCredit), 7000);
    r.Click(Close(kBank, true), 1200);

    // The exchange: the first lot offered bought.
    r.Click(Icon(kMain, StreetCommand::Exchange), 1500);
    r.Click(Icon(kStock, ExchangeCommand::Buy), 2000);
    r.Click(LotRow(kOffers, layout::kLotRowsBelowText, 1), 5000);
    r.Click(Yes(kQuestion), 1800);
    r.Click(Close(kOffers), 4000);
    r.Click(Close(kStock, true), 1200);

    // The player's status, the goods carried and the history chart.
    r.Click(Icon(kMain, StreetCommand::Status), 1500);
    r.Click(Icon(kStatus, StatusCommand::Lots), 3500);
    r.Click(Close(kLots), 5000);
    r.Click(Icon(kStatus, StatusCommand::History), 1200);
    r.Click(Close(kChart), 6000);
    r.Click(Close(kStatus, true), 1200);

    // The map: by train to Тамбург.
    r.Click(Icon(kMain, StreetCommand::Transport), 1500);
    r.Click(City(1), 4000);
    r.Click(Icon(kMap, MapCommand::Train), 1500);
    r.Click(Yes(kQuestion), 2000);
    r.Click(Close(kWelcome), 7000);

    // Тамбург's exchange buys the lot.
    r.Click(Icon(kMain, StreetCommand::Exchange), 1500);
    r.Click(Icon(kStock, ExchangeCommand::Sell), 2000);
    r.Click(LotRow(kMine, layout::kLotRowsBelowHead, 1), 5000);
    r.Click(Yes(kQuestion), 1500);
    r.Click(Yes(kSaleQuestion), 3500);
    // 69 of the 82 units sold; the rest stays with the player.
    r.Esc(5000);
    r.Click(Close(kStock, true), 1500);

    // The analytics agency: the banks' credit rates and the prices of the
    // medicines.
    r.Click(Icon(kMain, StreetCommand::Agency), 1500);
    r.Click(Icon(kAgency, AgencyCommand::CreditRates), 2000);
    r.Click(Icon(kAgency, AgencyCommand::GoodsPrices), 6000);
    r.Click(layout::AgencyGoodRow(kAgency, 13), 3000);
    r.Esc(7000);  // the menu left and the agency closed

    // The street, for the visitor.
    r.Click(Icon(kMain, StreetCommand::WalkRight), 2000);
    r.Look(1500);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demorec DEMO.REC\n");
        return 2;
    }
    Recording r;
    Play(r);
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f) {
        std::perror(argv[1]);
        return 1;
    }
    const std::string text = r.Text();
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !ok) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("DEMO.REC: %d s of recorded play\n", r.Milliseconds() / 1000);
    return 0;
}
