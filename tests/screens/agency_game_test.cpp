// The post office and the analytics agency as a player meets them, driven
// headless through scripted input: what each service charges shows in the
// status screen and in the exit menu's report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "market/agency.h"
#include "platform/cp866.h"
#include "screens/agency_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/small_model.h"

namespace {

// The agency window where it stands for a short catalogue: its icons and a row of its goods menu.
void AgencyIcon(GamePlay& p, AgencyCommand c) { p.icon({layout::kAgencyX, layout::kAgencyTop}, c); }
void AgencyGood(GamePlay& p, int r) { p.raw().Click(play::AgencyGoodRow(layout::kAgencyTop, r)); }

// Ends the game through the exit menu, writing the report to <n>.txt first.
void ReportAndEnd(GamePlay& p, const std::string& n) {
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::Report);
    p.type(n).key(play::kEnter);
    p.icon(layout::kExit.origin(), ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
}

std::string CashLine(const GameDir& dir, const std::string& file) {
    const std::string text = dir.Read(file);
    const std::string key = "Наличных денег"_cp;
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return "";
    return text.substr(at, text.find("\r\n", at) - at);
}

// Rows (y) where two screenshots differ.
std::vector<int> DifferingRows(const Shot& a, const Shot& b, gr::Rect in) {
    std::vector<int> rows;
    for (int y = in.top; y < in.bottom; ++y)
        for (int x = in.left; x < in.right; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                rows.push_back(y);
                break;
            }
    return rows;
}

// Enters the agency from the street by its icon; with pay, buys the credit
// rate chart, then looks at the status screen and writes the report.
RunResult AgencyVisit(GameDir& dir, bool pay) {
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Agency).shot();  // 1 the agency
    if (pay) AgencyIcon(p, AgencyCommand::CreditRates);
    p.close_window();                                          // leaving uses up the week
    p.main_icon(StreetCommand::Status).shot().close_window();  // 2 the status screen
    ReportAndEnd(p, "3");
    return dir.Run({"/R=1"}, &p.script());
}

TEST(Agency, TheRateChartsFeeLeavesTheCash) {
    GameDir paid("agency_paid"), looked("agency_looked");
    RunResult a = AgencyVisit(paid, true), b = AgencyVisit(looked, false);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    ASSERT_EQ(a.screenshots.size(), 2u);
    ASSERT_EQ(b.screenshots.size(), 2u);

    // The agency opened from the street: one of the six cities, the
    // player's, is framed in yellow.
    auto yellow = [](uint32_t c) { return c >> 16 > 0xC0 && ((c >> 8) & 0xFF) > 0xC0 && (c & 0xFF) < 0x80; };
    for (const RunResult* r : {&a, &b}) {
        const Shot agency = LoadShot(r->screenshots[0]);
        int framed = 0;
        for (int c = 0; c < 6; ++c)
            framed += yellow(agency.At(layout::kAgencyCoatFrame.left + layout::kAgencyCoatStep * c, 245));
        EXPECT_EQ(framed, 1);
    }

    // The two status screens differ in one line of text only, the cash (the
    // street's status line under them tells the cash too).
    std::vector<int> rows = DifferingRows(LoadShot(a.screenshots[1]), LoadShot(b.screenshots[1]), layout::kStatus);
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(rows.back() - rows.front(), 12);

    EXPECT_EQ(CashLine(looked, "3.txt"), "Наличных денег            │ 99500             │"_cp);
    EXPECT_EQ(CashLine(paid, "3.txt"), "Наличных денег            │ 98500             │"_cp);
}

// Every service in one week each: the two charts of the banks, three goods
// charted in one visit, the help, and a city's information at the post
// office. Screenshots of each for looking at.
TEST(Agency, EveryChartAndThePostOffice) {
    GameDir dir("agency_all");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Agency);
    AgencyIcon(p, AgencyCommand::CreditRates);
    p.shot();  // 1 credit rates
    AgencyIcon(p, AgencyCommand::CurrencyRates);
    p.shot();  // 2 currency rates
    AgencyIcon(p, AgencyCommand::GoodsPrices);
    AgencyGood(p, 1);
    AgencyGood(p, 3);
    AgencyGood(p, 2);
    p.shot();                            // 3 the prices of the second good
    AgencyIcon(p, AgencyCommand::Help);  // the menu left for the help
    p.shot().close_window();             // 4 the help
    p.close_window();
    p.main_icon(StreetCommand::Post).shot();                                         // 5 the post office
    p.icon(layout::kPostOffice.origin(), PostCommand::City2).shot().close_window();  // 6 the second city's information
    p.close_window();
    ReportAndEnd(p, "4");
    RunResult r = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.screenshots.size(), 6u);
    // The city's name apart from the title's words, and the greeting's two
    // sentences apart.
    const std::vector<std::string> windows = r.Windows();
    EXPECT_NE(std::find(windows.begin(), windows.end(), "open Информация о городе Тамбург"), windows.end());
    EXPECT_TRUE(r.Saw("сфере оптовой торговли. Ваша задача - сделать"));
    // The post office's icons, the six coats of arms, named in their order.
    const std::vector<std::string> post = r.TextsIn("Информация о городах страны");
    EXPECT_NE(std::find(post.begin(), post.end(), "Города слева направо: Пенза, Тамбург, Б. Банкировка,"), post.end());
    EXPECT_NE(std::find(post.begin(), post.end(), "Санкт-Брокерск, Имперск, Столицыно."), post.end());
    // 100000 - 2000 (banks) - 3000 (goods) - 500 (a week) - 1000 (a city) - 500.
    EXPECT_EQ(CashLine(dir, "4.txt"), "Наличных денег            │ 93000             │"_cp);
}

// Choosing the prices of goods after a bank's chart leaves no bank's bars
// standing under the new title while the player picks a good.
TEST(Agency, ThePricesOfGoodsChosenClearTheBanksChart) {
    GameDir dir("agency_prices_clear");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Agency);
    AgencyIcon(p, AgencyCommand::CreditRates);
    p.shot();  // 1 the credit rates
    AgencyIcon(p, AgencyCommand::GoodsPrices);
    p.shot();                            // 2 the list waits for a good
    AgencyIcon(p, AgencyCommand::Help);  // the menu left for the help
    p.close_window().close_window();
    ReportAndEnd(p, "4");
    RunResult r = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 2u);
    const gr::Rect chart = layout::kAgencyChart;  // the row under it holds the city's frame
    const Shot rates = LoadShot(r.screenshots[0]), prices = LoadShot(r.screenshots[1]);
    const uint32_t inner = prices.At(chart.left + 2, chart.top + 2);
    int barPixels = 0, left = 0;
    for (int y = chart.top; y <= chart.bottom; ++y)
        for (int x = chart.left; x <= chart.right; ++x) {
            barPixels += rates.At(x, y) != inner;
            left += prices.At(x, y) != inner;
        }
    EXPECT_GT(barPixels, 0);
    EXPECT_EQ(left, 0);
}

// Catalogues of every length in the real program: the agency with its whole
// frame on the screen, and the last good reached (page after page where the
// list is too short for the catalogue) and charted: its name in the title bar,
// its fee in the report. Screenshots of the agency and of the chart.
TEST(Agency, TheLastGoodOfEveryCatalogueIsCharted) {
    struct Case {
        int goods;
        std::vector<int> rows;  // clicked in the goods menu
    };
    for (const Case& c : {Case{5, {5}}, Case{14, {14}}, Case{20, {15, 7}}, Case{60, {15, 15, 15, 15, 8}}}) {
        SCOPED_TRACE(c.goods);
        GameDir dir("agency_goods_" + std::to_string(c.goods));
        dir.Write("TASK/goods.dat", ModelOfGoods(c.goods));
        const int y = layout::AgencyWindowY(AgencyListRows(c.goods));
        GamePlay p;
        p.new_game("Иван"_cp).close_window();
        p.main_icon(StreetCommand::Agency).shot();  // 1 the agency
        p.icon({layout::kAgencyX, y}, AgencyCommand::GoodsPrices);
        for (int r : c.rows) p.raw().Click(play::AgencyGoodRow(y, r));
        p.shot();  // 2 the last good's chart
        p.key(play::kEsc).close_window();
        ReportAndEnd(p, "5");
        RunResult r = dir.Run({"/R=1", "/M=goods.dat"}, &p.script());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.screenshots.size(), 2u);
        const std::string last = "Товар" + std::to_string(c.goods);
        bool titled = false;
        for (const gr::TraceEntry& e : r.trace) titled = titled || (e.text == last && e.y < y + 60 && e.y > y + 37);
        EXPECT_TRUE(titled) << last << " in the title bar";
        EXPECT_TRUE(r.Saw("Б. Банкировка, Санкт-Брокерск,"));  // the coats of arms named under the list
        EXPECT_EQ(CashLine(dir, "5.txt"), "Наличных денег            │ 98500             │"_cp);
    }
}

// A good of lots costing millions a unit, the rest cheap: its prices run to
// seven digits.
std::string ModelWithADearGood() {
    std::string text = ModelOfGoods(3);
    const std::string cheap = "100 300\n10 20\n";
    text.replace(text.find(cheap), cheap.size(), "1 2\n1000000 9000000\n");
    return text;
}

// The prices of a dear good, a cheap one and the dear one again: every
// figure stands inside the chart, none touches another, nothing of the dear
// good's figures is left beside the cheap good's chart; and over the cities'
// columns, beside the icons, one unit's baggage fee from Б. Банкировка by
// train.
TEST(Agency, PriceFiguresStayInTheChartApartAndTheBaggageIsSaid) {
    GameDir dir("agency_figures");
    dir.Write("TASK/dear.dat", ModelWithADearGood());
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Agency);
    AgencyIcon(p, AgencyCommand::GoodsPrices);
    AgencyGood(p, 1);
    p.shot();  // 1 the dear good
    AgencyGood(p, 2);
    p.shot();  // 2 the cheap one
    AgencyGood(p, 1);
    p.key(play::kEsc).close_window();
    ReportAndEnd(p, "5");
    RunResult r = dir.Run({"/R=1", "/M=dear.dat"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 2u);
    ASSERT_EQ(layout::AgencyWindowY(AgencyListRows(3)), layout::kAgencyTop);  // the face where it stands

    constexpr int kLetter = 8;  // the game's font, pixels a letter
    const gr::Rect chart = layout::kAgencyChart;
    auto box = [&](const gr::TraceEntry& e) {
        return gr::Rect::FromXYWH(e.x, e.y, kLetter * int(cp866::Utf8ToCp866(e.text).size()), layout::kTextLineHeight);
    };
    // The figures of each chart, the good's name in the title bar beginning one.
    std::vector<std::vector<gr::Rect>> charts;
    for (const gr::TraceEntry& e : r.trace) {
        if (e.kind == gr::TraceEntry::Kind::Close && !charts.empty()) break;  // the agency left
        if (e.kind != gr::TraceEntry::Kind::Text) continue;
        if (e.text.rfind("Товар", 0) == 0 && e.x > chart.left - 100)
            charts.emplace_back();
        else if (!charts.empty() && e.x > chart.left - 40 && e.y >= chart.top - layout::kTextLineHeight &&
                 e.y < chart.bottom)
            charts.back().push_back(box(e));
    }
    ASSERT_EQ(charts.size(), 3u);
    EXPECT_GE(charts[0].size(), 4u);
    for (const std::vector<gr::Rect>& figures : charts)
        for (std::size_t i = 0; i < figures.size(); ++i) {
            const gr::Rect& f = figures[i];
            EXPECT_TRUE(f.left >= chart.left && f.right <= chart.right && f.top >= chart.top &&
                        f.bottom <= chart.bottom)
                << f.left << " " << f.top << " " << f.right;
            for (std::size_t j = 0; j < i; ++j) {
                const gr::Rect& g = figures[j];
                EXPECT_FALSE(f.left < g.right && g.left < f.right && f.top < g.bottom && g.top < f.bottom)
                    << f.left << " " << f.top << " and " << g.left << " " << g.top;
            }
        }
    // Beside the cheap good's chart only the window's own colour.
    const Shot cheap = LoadShot(r.screenshots[1]);
    const uint32_t inner = cheap.At(chart.left - 30, chart.top + 40);
    for (int y = chart.top; y <= chart.bottom; ++y)
        for (int x : {chart.left - 3, chart.left - 1, chart.right, chart.right + 8})
            EXPECT_EQ(cheap.At(x, y), inner) << x << " " << y;

    // Б. Банкировка (133, 183) to Пенза (20, 52): 0.2 * 173 = 34.6; to
    // Тамбург (304, 12): 0.2 * 242 = 48.4; and so on, each over its city.
    EXPECT_TRUE(r.Saw("Багаж 1 ед. поездом (авто x2, самолет x3):"));
    const std::vector<std::string> figures{"35", "48", "здесь", "27", "64", "92"};
    for (std::size_t k = 0; k < figures.size(); ++k) {
        bool over = false;
        for (const gr::TraceEntry& e : r.trace)
            over = over || (e.text == figures[k] && e.y < layout::kAgencyTop + wm::kFrame + wm::kIconBarHeight &&
                            box(e).centre().x / 2 == (layout::kAgencyFigures.x + layout::kAgencyCoatStep * int(k)) / 2);
        EXPECT_TRUE(over) << figures[k];
    }
}

}  // namespace
