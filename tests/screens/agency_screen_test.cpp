// The post office and the analytics agency in process on the headless
// platform: what each icon charges, when the fee is refused, and the bars
// drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/start.h"
#include "core/state.h"
#include "market/agency.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/stock.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/headless.h"
#include "screens/agency_screen.h"
#include "screens/edition.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/play_writer.h"
#include "tests/support/seen.h"
#include "tests/support/small_model.h"
#include "tests/support/table_words.h"
#include "toolkit/emul.h"
#include "toolkit/toolkit.h"
#include "toolkit/window.h"

namespace {

class AgencyScreen : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        ASSERT_TRUE(StartNewGame(7, "default.dat", ParseModel(SmallModel())));
        Game().Lev = 1;
        // Nothing on any exchange unless a test puts it there.
        for (int k = 0; k < kolCity; ++k) {
            Game().Country->At(k)->Stock->LotCollHave->FreeAll();
            Game().Country->At(k)->Stock->LotCollDemand->FreeAll();
        }
    }
    double& cash() { return Game().Agent->Fortune; }

    // Goods 3..last after the small catalogue's two.
    static void AddGoods(int last) {
        for (int k = 3; k <= last; ++k) {
            TLotInt more;
            more.Num = static_cast<int16_t>(k);
            more.Name = "good" + std::to_string(k);
            Game().LotIntCol->push_back(more);
        }
    }

    // Plays the script into the screen; true when the screen returned, false
    // when the input ran out while it was still open (its window on show).
    template <class Open>
    static bool Run(const play::Script& s, Open screen) {
        s.Play();
        try {
            screen();
        } catch (const gr::testing::ProgramExit&) {
            return false;
        }
        return true;
    }
    static bool RunAgency(const play::Script& s) {
        return Run(s, [] {
            Session session;
            Analytics(session).AnalizGraph();
        });
    }
    static bool RunPost(const play::Script& s) {
        return Run(s, [] {
            Session session;
            Post(session).ComputeGraph();
        });
    }

    static uint32_t Pixel(int x, int y) {
        const std::vector<uint8_t> rgb = gr::testing::ScreenRgb(false);
        const std::size_t i = 3 * (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x));
        return uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    }
};

gr::Point AgencyIcon(AgencyCommand c) { return play::IconPoint({layout::kAgencyX, layout::kAgencyTop}, c); }
gr::Point GoodRow(int r) { return play::AgencyGoodRow(layout::kAgencyTop, r); }

TEST_F(AgencyScreen, RateChartsTakeTheFeeOrCloseTheAgency) {
    // Exactly the fee buys the credit rates and leaves nothing.
    for (int k = 0; k < kolCity; ++k) Game().Country->At(k)->Bank->CredProcent = 30 * (k + 1);
    cash() = 1000;
    play::Script s;
    s.Click(AgencyIcon(AgencyCommand::CreditRates));
    EXPECT_FALSE(RunAgency(s));
    EXPECT_DOUBLE_EQ(cash(), 0);
    EXPECT_EQ(CurrentWindow()->Descriptor, "compute");
    // The sixth city's 180 reaches 100 / 1.2 pixels up from the base at 220,
    // the first city's 30 a sixth of that: both in the legend's dark red.
    const gr::Point legend = layout::kAgencyLegendRate.centre();
    const uint32_t rateColour = Pixel(legend.x, legend.y);
    const int left = layout::kAgencyChart.left, step = layout::kAgencyCoatStep;
    EXPECT_EQ(Pixel(left + 5 * step + 16, 140), rateColour);
    EXPECT_NE(Pixel(left + 16, 140), rateColour);
    EXPECT_EQ(Pixel(left + 3, 210), rateColour);  // beside the figure written on it
    ResetToolkit();

    // Short of the fee: the message, and the agency closes by itself.
    SetUp();
    cash() = 999;
    play::Script t;
    t.Click(AgencyIcon(AgencyCommand::CurrencyRates)).Key(play::kEsc);
    EXPECT_TRUE(RunAgency(t));
    EXPECT_DOUBLE_EQ(cash(), 999);
    EXPECT_EQ(CurrentWindow(), &MAIN());
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
}

// The currency rates differ by a few coins in thousands, so their bars look
// alike: each bank's rate stands on its bar, in the order of the cities.
TEST_F(AgencyScreen, TheCurrencyChartWritesEachRateOnItsBar) {
    const double rates[kolCity] = {2889, 2931.4, 2950.6, 2870, 2899, 2988};
    for (int k = 0; k < kolCity; ++k) Game().Country->At(k)->Bank->DollCost = rates[k];
    play::Script s;
    s.Click(AgencyIcon(AgencyCommand::CurrencyRates));
    EXPECT_FALSE(RunAgency(s));
    EXPECT_DOUBLE_EQ(cash(), InitSumMoney - 1000);
    const std::vector<std::string> texts = Seen{gr::testing::Trace()}.Texts();
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[texts.size() - 7], "Курс валюты");  // the title, then the figures
    EXPECT_EQ(std::vector<std::string>(texts.end() - 6, texts.end()),
              (std::vector<std::string>{"2889", "2931", "2951", "2870", "2899", "2988"}));
    // White, centred on each bar near its foot.
    const std::vector<gr::TraceEntry>& trace = gr::testing::Trace();
    for (int k = 0; k < kolCity; ++k) {
        const gr::TraceEntry& e = trace[trace.size() - 6 + std::size_t(k)];
        EXPECT_EQ(e.colour, 15);
        EXPECT_GE(e.x, 330 + 42 * k);
        EXPECT_LT(e.x, 330 + 42 * k + 32);
        EXPECT_GT(e.y, 190);
    }
}

TEST_F(AgencyScreen, EveryGoodChartedIsPaidForWithoutACheck) {
    cash() = 500;
    play::Script s;
    s.Click(AgencyIcon(AgencyCommand::GoodsPrices)).Click(GoodRow(1)).Click(GoodRow(2)).Click(GoodRow(1));
    s.Key(play::kEsc);  // the menu left without a choice costs nothing, and the agency closed
    EXPECT_TRUE(RunAgency(s));
    EXPECT_DOUBLE_EQ(cash(), 500 - 3000);
    EXPECT_EQ(CurrentWindow(), &MAIN());
}

TEST_F(AgencyScreen, OfferAndBidBarsOfAGoodStandSideBySide) {
    TStock& first = *Game().Country->At(0)->Stock;
    auto lot = [](double unit) { return std::make_unique<TLot>(1, "x", 10, 10 * unit, 0, 1); };
    first.LotCollHave->Insert(lot(12));
    first.LotCollHave->Insert(lot(9));
    first.LotCollDemand->Insert(lot(8));
    first.LotCollDemand->Insert(lot(15));
    play::Script s;
    s.Click(AgencyIcon(AgencyCommand::GoodsPrices)).Click(GoodRow(1));
    EXPECT_FALSE(RunAgency(s));
    EXPECT_DOUBLE_EQ(cash(), InitSumMoney - 1000);
    // On the scale 15 * 1.1 over the chart's 90 rows: the offer 9 rises 49
    // pixels, the bid 15 82, its top below the title bar (the work area
    // starts at 130).
    const gr::Point offers = layout::kAgencyLegendOffer.centre(), bids = layout::kAgencyLegendBid.centre();
    const uint32_t grey = Pixel(offers.x, offers.y), orange = Pixel(bids.x, bids.y);
    // The first city's offer and bid, side by side on the chart's base.
    const int offer = layout::kAgencyChart.left + 8, bid = offer + 16, base = layout::kAgencyChart.bottom;
    EXPECT_EQ(Pixel(offer, base - 46), grey);
    EXPECT_NE(Pixel(offer, base - 52), grey);
    EXPECT_EQ(Pixel(bid, base - 80), orange);
    EXPECT_NE(Pixel(bid, base - 85), orange);
    EXPECT_NE(Pixel(bid + layout::kAgencyCoatStep, base - 5), orange);  // no bid in the second city
}

// The window for the rows its list takes: as high as it has always been,
// moved up just enough to keep its bottom frame on the screen.
TEST(AgencyWindow, FitsTheScreenForEveryCatalogue) {
    struct Case {
        int catalogue, rows, height, y;
    };
    for (Case c : std::vector<Case>{{0, 0, 238, 70},
                                    {5, 5, 238, 70},
                                    {10, 10, 238, 70},
                                    {11, 11, 250, 70},
                                    {14, 14, 286, 64},
                                    {15, 15, 298, 52},
                                    {20, 15, 298, 52},
                                    {60, 15, 298, 52}}) {
        const int rows = AgencyListRows(c.catalogue);
        EXPECT_EQ(rows, c.rows) << c.catalogue;
        EXPECT_EQ(layout::AgencyWindowHeight(rows), c.height) << c.catalogue;
        EXPECT_EQ(layout::AgencyWindowY(rows), c.y) << c.catalogue;
    }
    EXPECT_EQ(layout::AgencyWindowHeight(20), 358);  // the height a list of twenty rows would take
}

// Each price stands on its bar, the lowest offer and the highest bid of
// each city, none where a city has no bar, moved in only as far as keeps it
// inside the chart; figures of seven digits on neighbouring bars do not run
// into one another.
TEST_F(AgencyScreen, ThePriceChartWritesEachUnitPriceOnItsBar) {
    auto lot = [](double unit) { return std::make_unique<TLot>(1, "x", 10, 10 * unit, 0, 1); };
    const double offers[kolCity] = {1234567, 2345678, 0, 7.4, 3456789, 99};
    const double bids[kolCity] = {4567890, 0, 250.5, 8, 5678901, 120};
    for (int k = 0; k < kolCity; ++k) {
        TStock& stock = *Game().Country->At(k)->Stock;
        if (offers[k] > 0) stock.LotCollHave->Insert(lot(offers[k]));
        if (offers[k] > 0) stock.LotCollHave->Insert(lot(offers[k] + 1000));  // not the lowest
        if (bids[k] > 0) stock.LotCollDemand->Insert(lot(bids[k]));
    }
    play::Script s;
    s.Click(AgencyIcon(AgencyCommand::GoodsPrices)).Click(GoodRow(1));
    EXPECT_FALSE(RunAgency(s));
    const std::vector<gr::TraceEntry>& trace = gr::testing::Trace();
    // The figures: the texts of digits drawn once the goods were asked for.
    std::vector<gr::TraceEntry> figures;
    std::vector<std::string> texts;
    for (const gr::TraceEntry& e : trace) {
        if (e.text == "Цены на товары") figures.clear();
        if (e.text.rfind("Багаж", 0) == 0) break;  // the baggage fees beside the icons
        if (!e.text.empty() && e.text.find_first_not_of("0123456789") == std::string::npos) figures.push_back(e);
    }
    texts.reserve(figures.size());
    for (const gr::TraceEntry& e : figures) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1234567", "4567890", "2345678", "251", "7", "8", "3456789", "5678901",
                                               "99", "120"}));
    struct Box {
        int left, right, top;
    };
    std::vector<Box> boxes;
    for (const gr::TraceEntry& e : figures) {
        const int width = gr::TextWidth(Screen().Dscreen, cp866::Utf8ToCp866(e.text));
        boxes.push_back({e.x, e.x + width, e.y});
        EXPECT_GE(e.y, 130);
        EXPECT_LT(e.y, 220);
    }
    // On their bars: the centre of each figure on the centre of a bar, or
    // as near it as the chart's edges let it stand.
    const int centres[] = {338, 354, 380, 438, 464, 480, 506, 522, 548, 564};
    const gr::Rect chart = layout::kAgencyChart;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int half = (boxes[i].right - boxes[i].left) / 2 + 1;
        EXPECT_NEAR((boxes[i].left + boxes[i].right) / 2.0,
                    std::clamp(centres[i], chart.left + half, chart.right - half), 1.0)
            << texts[i];
        EXPECT_GE(boxes[i].left, chart.left) << texts[i];
        EXPECT_LE(boxes[i].right, chart.right) << texts[i];
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].top == boxes[j].top) {
                EXPECT_TRUE(boxes[i].right < boxes[j].left || boxes[j].right < boxes[i].left)
                    << texts[i] << " and " << texts[j];
            }
}

// A catalogue longer than the list: the list's last row turns on to the next
// page, the first row of a later page back, neither costs anything, and the
// last good of the catalogue is charted. The window, moved up, keeps its
// frame on the screen and gives the street back whole.
TEST_F(AgencyScreen, EveryGoodOfALongCatalogueCanBeCharted) {
    struct Case {
        int catalogue;
        std::vector<int> rows;  // clicked in the goods menu
    };
    for (const Case& c : {Case{20, {15, 1, 15, 7}}, Case{60, {15, 15, 15, 15, 8}}}) {
        SCOPED_TRACE(c.catalogue);
        for (bool close : {false, true}) {
            SetUp();
            AddGoods(c.catalogue);
            const std::vector<uint8_t> street = gr::testing::ScreenRgb(false);
            const int y = layout::AgencyWindowY(AgencyListRows(c.catalogue));
            play::Script s;
            s.Click(play::IconPoint({layout::kAgencyX, y}, AgencyCommand::GoodsPrices));
            for (int r : c.rows) s.Click(play::AgencyGoodRow(y, r));
            if (close) {
                s.Key(play::kEsc).Key(play::kEsc);  // the menu left, the agency closed
                EXPECT_TRUE(RunAgency(s));
                EXPECT_TRUE(gr::testing::ScreenRgb(false) == street);
            } else {
                EXPECT_FALSE(RunAgency(s));
                const WindowRec& w = *CurrentWindow();
                EXPECT_EQ(w.Descriptor, "compute");
                EXPECT_LE(w.Y + w.Height, 350);
                Seen seen{gr::testing::Trace()};
                EXPECT_EQ(seen.Texts().back(), "good" + std::to_string(c.catalogue));  // the title
            }
            EXPECT_DOUBLE_EQ(cash(), InitSumMoney - 1000);
            ResetToolkit();
        }
    }
}

TEST_F(AgencyScreen, PostOfficeShowsACityForMoreThanTheFee) {
    cash() = 1000;
    play::Script s;
    s.Click(play::IconPoint(layout::kPostOffice.origin(), PostCommand::City1)).Key(play::kEsc);  // the message
    s.Key(play::kEsc);  // and the post office closed
    EXPECT_TRUE(RunPost(s));
    EXPECT_DOUBLE_EQ(cash(), 1000);
    EXPECT_EQ(CurrentWindow(), &MAIN());

    // The city's window first, the fee once it has been closed.
    cash() = 1001;
    play::Script t;
    t.Click(play::IconPoint(layout::kPostOffice.origin(), PostCommand::City2));
    EXPECT_FALSE(RunPost(t));
    EXPECT_EQ(CurrentWindow()->Descriptor, "vcity");
    EXPECT_NE(CurrentWindow()->Title.find(NameCity()[1]), std::string::npos);
    EXPECT_DOUBLE_EQ(cash(), 1001);
    ResetToolkit();

    SetUp();
    cash() = 1001;
    play::Script u;
    u.Click(play::IconPoint(layout::kPostOffice.origin(), PostCommand::City2)).Key(play::kEsc).Key(play::kEsc);
    EXPECT_TRUE(RunPost(u));
    EXPECT_DOUBLE_EQ(cash(), 1);
}

// Every word of the post office and the agency comes from their table: with
// each text of it replaced by "#" and the entry's name, the names show and
// none of the full game's words, wherever the player goes in them.
TEST_F(AgencyScreen, EveryWordComesFromTheTable) {
    TEdition named = FullEdition();
    const std::vector<std::string> words = NameTheTexts(named.Agency);
    SetEdition(named);
    AddGoods(20);
    cash() = 1000;
    const int y = layout::AgencyWindowY(AgencyListRows(20));
    const gr::Point agency{layout::kAgencyX, y};
    play::Script s;
    s.Click(play::IconPoint(layout::kPostOffice.origin(), PostCommand::City1)).Key(play::kEsc).Key(play::kEsc);
    s.Click(play::IconPoint(agency, AgencyCommand::CreditRates))
        .Click(play::IconPoint(agency, AgencyCommand::CurrencyRates));
    s.Click(play::IconPoint(agency, AgencyCommand::Help)).Key(play::kEsc);
    // The next page of goods and back, the second good charted; the Esc that
    // leaves the goods closes the agency.
    s.Click(play::IconPoint(agency, AgencyCommand::GoodsPrices));
    s.Click(play::AgencyGoodRow(y, 15))
        .Click(play::AgencyGoodRow(y, 1))
        .Click(play::AgencyGoodRow(y, 2))
        .Key(play::kEsc);
    s.Play();
    gr::testing::ClearTrace();
    Session session;
    Post(session).ComputeGraph();
    cash() = 3000;
    Analytics(session).AnalizGraph();
    SetEdition(FullEdition());
    const Seen seen{gr::testing::Trace()};
    EXPECT_EQ(NamesDrawn(seen),
              (std::vector<std::string>{"#PostTitle", "#PostLines", "#PostCityKey", "#NoMoney", "#Title", "#Legend",
                                        "#LegendRate", "#LegendRateBox", "#CityKey", "#NextGoods", "#CreditRates",
                                        "#CurrencyRates", "#Help", "#Prices", "#PreviousGoods", "#BaggageHead",
                                        "#BaggageHere"}));
    EXPECT_EQ(WordsDrawn(seen, words), std::vector<std::string>{});
}

}  // namespace
