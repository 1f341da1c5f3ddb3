// The lot tables as the player sees them: in the exchange's offers, its sale
// and clearance, its information window, the warehouse's storing and taking
// out, and the status screen's list of lots, the header's separators stand
// over the rows' and every number ends at the right of its heading's column.
// Checked on screenshots of the real screens, driven in process through
// scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "market/agent.h"
#include "market/depot.h"
#include "market/stock.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/depot_screen.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "screens/turn_screen.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLine = 12;  // the height of a text line and of a table row

// A table on a screenshot: the window's (X, Y), the window text line of the
// header's words, where its rows' box stands and how many rows it has.
struct Table {
    const char* what;
    gr::Rect win;  // where the game opens the table's window
    int headLine;
    int UY, rows;
};

bool Black(const Shot& s, int x, int y) { return s.At(x, y) == 0; }

// A column black over the whole line from y.
bool Stroke(const Shot& s, int x, int y) {
    for (int dy = 0; dy < kLine; ++dy)
        if (!Black(s, x, y + dy)) return false;
    return true;
}

// The runs of strokes on the line from y between x0 and x1: each as its first
// column and width (a separator is 1 wide, a box's frame 2).
struct Run {
    int x, width;
};
std::vector<Run> Strokes(const Shot& s, int y, int x0, int x1) {
    std::vector<Run> runs;
    for (int x = x0; x < x1; ++x) {
        if (!Stroke(s, x, y)) continue;
        if (!runs.empty() && runs.back().x + runs.back().width == x)
            ++runs.back().width;
        else
            runs.push_back({x, 1});
    }
    return runs;
}

// The rightmost black pixel of the line from y strictly between x0 and x1, or -1.
int RightmostInk(const Shot& s, int y, int x0, int x1) {
    for (int x = x1 - 1; x > x0; --x)
        for (int dy = 0; dy < kLine; ++dy)
            if (Black(s, x, y + dy)) return x;
    return -1;
}

std::string Xs(const std::vector<int>& xs) {
    std::string out;
    for (int x : xs) out += std::to_string(x) + " ";
    return out;
}

void ExpectLinedUp(const Shot& shot, const Table& t) {
    SCOPED_TRACE(t.what);
    ASSERT_FALSE(shot.Empty());
    const gr::Point work = play::WorkOrigin(t.win.left, t.win.top, false);
    const int workRight = t.win.left + t.win.width() - (work.x - t.win.left);  // the frame is as wide on both sides

    // The header's words line (window text starts 4 pixels down, a line every
    // 12): its five separators, all inside the work area.
    const int head = work.y + 4 + kLine * t.headLine;
    std::vector<int> H;
    for (Run r : Strokes(shot, head, work.x, workRight)) H.push_back(r.x);
    ASSERT_EQ(H.size(), 5u) << Xs(H);
    // Its top line ends at its right separator.
    EXPECT_EQ(RightmostInk(shot, head - kLine, work.x, workRight), H[4]) << "the header's top line";

    for (int r = 1; r <= t.rows; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const int y = play::LotRowTop(t.win.origin(), t.UY, r).y;
        std::vector<int> separators;
        std::vector<Run> frame;
        for (Run run : Strokes(shot, y, work.x, workRight)) {
            if (run.width == 1)
                separators.push_back(run.x);
            else
                frame.push_back(run);
        }
        // The row's separators stand under the header's inner ones ...
        EXPECT_EQ(separators, std::vector<int>(H.begin() + 1, H.end() - 1)) << Xs(separators) << "/ " << Xs(H);
        // ... in a box within the header's outline.
        ASSERT_EQ(frame.size(), 2u);
        EXPECT_GT(frame[0].x, H[0]);
        EXPECT_EQ(frame[1].x + frame[1].width - 1, H[4]);
        // Each number is right-aligned in its column: its last character is
        // the one before the separator's (which draws its line 3 pixels in).
        for (int c = 1; c <= 3; ++c) {
            const int lastCell = H[c + 1] - 3 - 8;
            const int end = RightmostInk(shot, y, H[c], c < 3 ? H[c + 1] : frame[1].x);
            EXPECT_GE(end, lastCell) << "column " << c;
            EXPECT_LT(end, lastCell + 8) << "column " << c;
        }
    }
}

class LotTables : public HeadlessScreen {
protected:
    void SetUp() override {
        OpenHeadlessGame(3);
        // Lots whose numbers are of different widths in every column, the
        // player's and in each list of the exchange and the warehouse.
        auto fill = [](TLotColl& c) {
            c.Insert(std::make_unique<TLot>(1, "Зерно"_cp, 120, 3000, 0, 1));
            c.Insert(std::make_unique<TLot>(2, "Медикаменты"_cp, 1, 5, 0, 1));
            c.Insert(std::make_unique<TLot>(1, "Зерно"_cp, 20, 1200000, 0, 1));
        };
        fill(*agent().LotCollHave);
        TStock& stock = *agent().Place->Stock;
        stock.LotCollHave = std::make_unique<TLotColl>(10);
        stock.LotCollDemand = std::make_unique<TLotColl>(10);
        fill(*stock.LotCollHave);
        fill(*stock.LotCollDemand);
        TDepot& depot = *agent().Place->Depot;
        while (depot.LotColl->Count() > 0) depot.LotColl->AtDelete(0);
        fill(*depot.LotColl);
        // Screenshots are written into the current folder: a copy of the game's.
        here_ = fs::current_path();
        fs::current_path(dir_.path());
    }
    void TearDown() override {
        fs::current_path(here_);
        HeadlessScreen::TearDown();
    }

    TAgent& agent() { return *Game().Agent; }

    // Each menu is shot with the mouse away from it, so that no row is
    // highlighted; one Esc closes its window.
    static void ShootMenu(play::Script& s, gr::Point icon) {
        s.Click(icon).Move(630, 340).Screenshot().Key(play::kEsc);
    }

    // The screenshots written so far, in order.
    std::vector<Shot> Shots() const {
        std::vector<std::string> files;
        for (const fs::directory_entry& e : fs::directory_iterator(dir_.path()))
            if (e.path().filename().string().rfind("screen", 0) == 0) files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        std::vector<Shot> shots;
        shots.reserve(files.size());
        for (const std::string& f : files) shots.push_back(LoadShot(f));
        return shots;
    }

    // One folder per test: a folder's name is shared only by runs of one test.
    GameDir dir_{std::string("lot_tables_") + ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    fs::path here_;
    Session session_;
};

TEST_F(LotTables, TheExchangesTablesLineUp) {
    play::Script s;
    for (ExchangeCommand c : {ExchangeCommand::Buy, ExchangeCommand::Sell, ExchangeCommand::Clearance})
        ShootMenu(s, play::IconPoint(layout::kBuilding.origin(), c));
    s.Key(play::kEsc);
    s.Play();
    Exchange(session_).InStock(agent());
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    ExpectLinedUp(shots[0], {"the offers", layout::kOffers, 2, layout::kLotRowsBelowText, 3});
    ExpectLinedUp(shots[1], {"the buyers", layout::kWanted, 1, layout::kLotRowsBelowHead, 3});
    ExpectLinedUp(shots[1], {"the player's lots for sale", layout::kMine, 1, layout::kLotRowsBelowHead, 3});
    ExpectLinedUp(shots[2], {"the player's lots for clearance", layout::kMine, 1, layout::kLotRowsBelowHead, 3});
}

TEST_F(LotTables, TheExchangeInformationsTablesLineUp) {
    play::Script s;
    for (StockInfoCommand c : {StockInfoCommand::Offered, StockInfoCommand::Wanted})
        s.Click(play::IconPoint(layout::kStockInfo.origin(), c)).Screenshot().Key(play::kEsc);
    s.Key(play::kEsc);
    s.Play();
    Exchange(session_).PutInfo(*agent().Place->Stock);
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    ExpectLinedUp(shots[0], {"the offered lots", layout::kStockList, 1, layout::kLotRowsBelowHead, 3});
    ExpectLinedUp(shots[1], {"the wanted lots", layout::kStockList, 1, layout::kLotRowsBelowHead, 3});
}

TEST_F(LotTables, TheStatusScreensListLinesUp) {
    play::Script s;
    s.Click(play::IconPoint(layout::kStatus.origin(), StatusCommand::Lots))
        .Screenshot()
        .Key(play::kEsc)
        .Key(play::kEsc);
    s.Play();
    TurnScreen(session_).PutInfo();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    ExpectLinedUp(shots[0], {"the lot list", layout::Place(layout::kLots.x, layout::kLots.y, layout::kLotsWidth, 0), 1,
                             layout::kLotRowsBelowHead, 3});
}

TEST_F(LotTables, TheWarehousesTablesLineUp) {
    play::Script s;
    for (DepotCommand c : {DepotCommand::Store, DepotCommand::TakeOut})
        ShootMenu(s, play::IconPoint(layout::kBuilding.origin(), c));
    s.Key(play::kEsc);
    s.Play();
    Warehouse(session_).InDepot(agent());
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    ExpectLinedUp(shots[0], {"the player's lots to store", layout::kDepotStore, 2, layout::kLotRowsBelowText, 3});
    ExpectLinedUp(shots[1], {"the stored lots", layout::kDepotTake, 1, layout::kLotRowsBelowHead, 3});
}

}  // namespace
