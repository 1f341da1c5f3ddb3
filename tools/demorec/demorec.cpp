// Writes DEMO.REC: the demo's recorded play, about two and a half minutes of
// a game in the world of /R=1 that shows the game off, then the visitor's turn
// on the street.
//
//     demorec DEMO.REC
//
// The points follow from the windows' geometry: icon k of the icon bar of a
// window at (X, Y) at (X + 24 + 43 (k - 1), Y + 25), a window's close button
// at (X + 13, Y + 15), below an icon bar at (X + 13, Y + 48), the buttons of
// a question at (X + 83, Y + 68) and (X + 213, Y + 68), row r of a menu at the
// middle of the row as drawn. The cursor glides between the points in short
// moves, so that a watcher can follow it; the pauses leave time to read.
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

namespace {

struct Point {
    int x, y;
};

Point Icon(int X, int Y, int k) { return {X + 24 + 43 * (k - 1), Y + 25}; }
Point Close(int X, int Y, bool iconBar = false) { return {X + 13, Y + (iconBar ? 33 : 0) + 15}; }
Point Yes(int X, int Y) { return {X + 83, Y + 68}; }
// Row r of a menu at (UX, UY) of the work area of a window at (X, Y), the
// menu Wid wide with rows 12 high.
Point Row(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar) {
    return {X + 6 + UX + Wid / 2, Y + 6 + 17 + (iconBar ? 37 : 0) + UY + 1 + 12 * (r - 1) + 6};
}
Point City(int i) { return {CoorCity[std::size_t(i)].x + 7, CoorCity[std::size_t(i)].y + 91}; }

constexpr int kMove = 512, kPress = 513, kEsc = 27;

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
constexpr Point kMain{0, 0}, kBank{0, 45}, kBankInfo{97, 100}, kCredit{70, 70}, kStock{0, 45}, kOffers{5, 100},
    kQuestion{150, 150}, kSaleQuestion{50, 50}, kMine{5, 175}, kStatus{160, 80}, kLots{90, 70}, kChart{120, 120},
    kMap{0, 30}, kWelcome{90, 70}, kGreeting{120, 120};
// The agency stands higher for a longer catalogue: the default model's is of
// fourteen goods.
const Point kAgency{70, AgencyWindowY(AgencyListRows(14))};

void Play(Recording& r) {
    // The intro picture, the greeting.
    r.Click({320, 175}, 4000);
    r.Click(Close(kGreeting.x, kGreeting.y), 9000);

    // A walk along the street and back.
    for (int k : {3, 3, 3, 2, 2, 2}) r.Click(Icon(kMain.x, kMain.y, k), 2000);

    // The bank: its information (the building), then the demo's credit.
    r.Click(Icon(kMain.x, kMain.y, 6), 1200);
    r.Click({200, 150}, 2000);
    r.Click(Close(kBankInfo.x, kBankInfo.y), 7000);
    r.Click(Icon(kBank.x, kBank.y, 3), 1200);
    r.Click(Close(kCredit.x, kCredit.y), 7000);
    r.Click(Close(kBank.x, kBank.y, true), 1200);

    // The exchange: the first lot offered bought.
    r.Click(Icon(kMain.x, kMain.y, 11), 1500);
    r.Click(Icon(kStock.x, kStock.y, 1), 2000);
    r.Click(Row(kOffers.x, kOffers.y, 11, 45, 365, 1, false), 5000);
    r.Click(Yes(kQuestion.x, kQuestion.y), 1800);
    r.Click(Close(kOffers.x, kOffers.y), 4000);
    r.Click(Close(kStock.x, kStock.y, true), 1200);

    // The player's status, the goods carried and the history chart.
    r.Click(Icon(kMain.x, kMain.y, 4), 1500);
    r.Click(Icon(kStatus.x, kStatus.y, 1), 3500);
    r.Click(Close(kLots.x, kLots.y), 5000);
    r.Click(Icon(kStatus.x, kStatus.y, 2), 1200);
    r.Click(Close(kChart.x, kChart.y), 6000);
    r.Click(Close(kStatus.x, kStatus.y, true), 1200);

    // The map: by train to Тамбург.
    r.Click(Icon(kMain.x, kMain.y, 8), 1500);
    r.Click(City(1), 4000);
    r.Click(Icon(kMap.x, kMap.y, 2), 1500);
    r.Click(Yes(kQuestion.x, kQuestion.y), 2000);
    r.Click(Close(kWelcome.x, kWelcome.y), 7000);

    // Тамбург's exchange buys the lot.
    r.Click(Icon(kMain.x, kMain.y, 11), 1500);
    r.Click(Icon(kStock.x, kStock.y, 2), 2000);
    r.Click(Row(kMine.x, kMine.y, 11, 33, 365, 1, false), 5000);
    r.Click(Yes(kQuestion.x, kQuestion.y), 1500);
    r.Click(Yes(kSaleQuestion.x, kSaleQuestion.y), 3500);
    // 69 of the 82 units sold; the rest stays with the player.
    r.Esc(5000);
    r.Click(Close(kStock.x, kStock.y, true), 1500);

    // The analytics agency: the banks' credit rates and the prices of the
    // medicines.
    r.Click(Icon(kMain.x, kMain.y, 10), 1500);
    r.Click(Icon(kAgency.x, kAgency.y, 1), 2000);
    r.Click(Icon(kAgency.x, kAgency.y, 3), 6000);
    r.Click(Row(kAgency.x, kAgency.y, 10, 10, 200, 13, true), 3000);
    r.Esc(7000);  // the menu left and the agency closed

    // The street, for the visitor.
    r.Click(Icon(kMain.x, kMain.y, 3), 2000);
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
