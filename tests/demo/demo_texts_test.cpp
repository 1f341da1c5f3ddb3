// The demo's own words and tables where the full edition's differ: the lot
// table's columns, the summary, the bank's lines, the adverts' rhythm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/report.h"
#include "demo/edition.h"
#include "market/bank.h"
#include "market/lot.h"
#include "platform/cp866.h"
#include "screens/bank_lines.h"
#include "screens/edition.h"
#include "screens/figure_lines.h"
#include "screens/guide.h"
#include "screens/lot_table.h"
#include "screens/office_screen.h"
#include "tests/demo/demo_fixture.h"

namespace {

// Pins the wording and layout of lot table, summary, bank lines, adverts and guide where the
// editions differ. The edition in force is shared state read through Edition(), so a test installs
// one with SetEdition before it builds a table and the full one is put back afterwards. Layout
// checks run once per edition, while wording checks run against the demo's texts and compare whole
// CP866 strings.
class EachEdition : public ::testing::TestWithParam<const TEdition*> {
protected:
    void SetUp() override { SetEdition(*GetParam()); }
    void TearDown() override { SetEdition(FullEdition()); }
};

// Where the separators of a table line stand, in characters.
std::vector<std::size_t> Bars(const std::string& cp866Line, const std::string& bar) {
    // CP866 holds one character per byte, so a byte offset is also a screen column. On UTF-8 text
    // the offsets would drift.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < cp866Line.size(); ++i)
        if (cp866Line.compare(i, bar.size(), bar) == 0) at.push_back(i);
    return at;
}

TEST_P(EachEdition, TheLotRowsSeparatorsStandUnderTheHeads) {
    const LotTable table(Edition().LotTable);
    const std::vector<std::string>& head = table.Head();
    ASSERT_EQ(head.size(), 3u);
    // Five bars enclose four columns: two outer ones and three between.
    std::vector<std::size_t> columns = Bars(head[1], "│"_cp);
    ASSERT_EQ(columns.size(), 5u);
    // The rows are listed two characters in (under the head's first bar and
    // blank), without the outer bars.
    columns = {columns[1] - 2, columns[2] - 2, columns[3] - 2};
    // The demo's inner bars stand at 15, 24 and 32 in the head, so a row must have its own at 13,
    // 22 and 30. One lot has a short name, the other a long name and a large sum, so the padding
    // is tried at different widths.
    for (const TLot& lot : {TLot(1, "Сахар"_cp, 407, 36219, 1, 1), TLot(2, "Антиквариат"_cp, 7, 2657237, 1, 1)})
        EXPECT_EQ(Bars(table.Row(lot), "│"_cp), columns) << cp866::Cp866ToUtf8(table.Row(lot));
    // The head's corners and tees stand over its bars.
    const std::vector<std::size_t> bars = Bars(head[1], "│"_cp);
    // The first and last bars meet corner characters rather than tees, so both are dropped before
    // comparing.
    EXPECT_EQ(Bars(head[0], "┬"_cp), std::vector<std::size_t>(bars.begin() + 1, bars.end() - 1));
    EXPECT_EQ(Bars(head[2], "┴"_cp), std::vector<std::size_t>(bars.begin() + 1, bars.end() - 1));
}

// Editions are passed and compared by address, so each accessor has to return the same object on
// every call.
INSTANTIATE_TEST_SUITE_P(Editions, EachEdition, ::testing::Values(&FullEdition(), &demo::Edition()),
                         [](const ::testing::TestParamInfo<const TEdition*>& i) {
                             return std::string(i.param == &demo::Edition() ? "Demo" : "Full");
                         });

class DemoTexts : public ::testing::Test {
protected:
    void SetUp() override { SetEdition(demo::Edition()); }
    void TearDown() override { SetEdition(FullEdition()); }
};

TEST_F(DemoTexts, TheDemosLotTable) {
    const LotTable table(Edition().LotTable);
    EXPECT_EQ(table.Head()[1], "│ Наименование │Цена ед │Кол-во │ Общая сумма │"_cp);
    // The unit price is derived: 36219 / 407 is about 88.99, shown rounded as 89.
    EXPECT_EQ(table.Row(TLot(1, "Сахар"_cp, 407, 36219, 1, 1)), "Сахар        │      89│    407│        36219"_cp);
}

TEST_F(DemoTexts, TheSummarysDateLineAndCurrencyRow) {
    SummaryFigures f;
    // Day 35 falls in the second month and year 1 is written as 1992.
    f.curDay = 35;
    f.curYear = 1;
    f.model = "default.dat";
    f.name = "Копилов Р.Д."_cp;
    const std::vector<std::string> report = SummaryLines(Edition(), f, SummaryKind::FinalReport);
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report[0], " февраль 1992-го года, модель - default.dat"_cp);
    EXPECT_EQ(report[1], " ");
    const std::vector<std::string> menu = SummaryLines(Edition(), f, SummaryKind::ExitMenu);
    EXPECT_EQ(menu[0], report[0]);
    EXPECT_NE(menu[1], " ");
    bool currency = false;
    // A match at position 0 makes this a prefix test, so neither the row's place nor its figure
    // matters.
    for (const std::string& l : menu) currency |= l.rfind("│ В твердой валюте          │ "_cp, 0) == 0;
    EXPECT_TRUE(currency);
}

TEST_F(DemoGame, TheBanksLines) {
    TBank& bank = *Game().Country->At(0)->Bank;
    bank.AccProcent = 18;
    const BankLines letters(demo::Edition());
    std::vector<std::string> lines = letters.Info(bank);
    EXPECT_EQ(lines[1], "Вы не пользуетесь кредитом."_cp);
    EXPECT_EQ(lines[6], "Процент по счету  18.00."_cp);
    EXPECT_EQ(lines[7], "Вы не имеете счета в нашем банке."_cp);
    bank.Credit = 100000;
    bank.CredTime = 35;
    bank.CredYear = 1;
    EXPECT_EQ(letters.Info(bank)[2], "Дата погашения кредита-февраль 1992-го года"_cp);
}

// The bank's advert comes with every third information display, not every sixth.
TEST_F(DemoTexts, TheBankAdvertComesEveryThirdDisplay) {
    // Both counters are fed back into the next call. Starting from 1, the first call already shows
    // advert 2, then two calls show none.
    int16_t tarh = 1, tb = 1;
    std::vector<int> shown;
    for (int k = 0; k < 7; ++k) {
        const BankAdvert a = NextBankAdvert(tarh, tb, demo::Edition().Office.BankAdvertEvery);
        shown.push_back(a.shown);
        tarh = a.tarh;
        tb = a.tb;
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 0, 0, 3, 0, 0, 4}));
    const OfficeTexts& office = demo::Edition().Office;
    ASSERT_EQ(office.BankSlogans.size(), 22u);
    EXPECT_EQ(office.BankSlogans[21], "Наш банк - в контакте с Вами и со всем миром !"_cp);
    EXPECT_EQ(office.Slogans[0], "Кто застрахован в ОМКА - тот улыбается чаще."_cp);
    // Differs from slogan 0 only by the missing dash, and both spellings are kept.
    EXPECT_EQ(office.Slogans[2], "Кто застрахован в ОМКА тот улыбается чаще."_cp);
    EXPECT_EQ(office.Slogans[1], FullEdition().Office.Slogans[1]);
}

// Every page fits the guide's window (20 lines of 76 characters) in both
// editions, and the demo's guide tells what its reduced game leaves out.
TEST(Guide, EveryPageFitsItsWindowInBothEditions) {
    for (const TEdition* e : {&FullEdition(), &demo::Edition()}) {
        SetEdition(*e);
        // The pages are laid out for 74 characters but checked against 76, so a line may run two
        // over.
        const std::vector<GuidePage> pages = GuidePages(e->Guide, 74, 20);
        ASSERT_FALSE(pages.empty());
        for (const GuidePage& page : pages) {
            EXPECT_LE(page.lines.size(), 20u);
            EXPECT_NE(page.lines.front(), " ") << "a page starting with an empty line";
            for (const std::string& line : page.lines) EXPECT_LE(line.size(), 76u) << cp866::Cp866ToUtf8(line);
        }
        const std::string text = GuideMarkdown(e->Guide, 3);
        // Compares two truths: the phrase must be in the demo's guide and absent from the full
        // one.
        EXPECT_EQ(text.find("демонстрационной версии") != std::string::npos, e == &demo::Edition());
    }
    // No fixture restores the edition here, so it is done by hand for the tests that follow.
    SetEdition(FullEdition());
}

}  // namespace
