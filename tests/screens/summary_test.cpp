// The summary's lines, of the final report and of the exit menu.
#include <gtest/gtest.h>

#include "core/report.h"
#include "platform/cp866.h"
#include "screens/figure_lines.h"

namespace {

SummaryFigures Figures(double fortune, double lotsHalf, double valute = 0, double rate = 0) {
    SummaryFigures f;
    f.curDay = 0;
    f.curYear = 11;
    f.model = "default.dat";
    f.name = "Иван"_cp;
    f.fortune = fortune;
    f.lotsHalf = lotsHalf;
    f.valute = valute;
    f.dollCost = rate;
    return f;
}

TEST(Summary, ReportLines) {
    std::vector<std::string> l = SummaryLines(FullEdition(), Figures(1000, 250), SummaryKind::FinalReport);
    ASSERT_EQ(l.size(), 11u);
    EXPECT_EQ(l[0], " январь 2002 года, модель - default.dat"_cp);
    EXPECT_EQ(l[1], "┌┤ final.txt ├──────────────────────────────────┐"_cp);
    EXPECT_EQ(l[2], "│ Бизнесмен Иван                                │"_cp);
    EXPECT_EQ(l[4], "│ Наличных денег            │ 1250              │"_cp);
    EXPECT_EQ(l[5], "│ На счетах                 │ 0                 │"_cp);
    EXPECT_EQ(l[7], "│ В твердой валюте          │ 0.00              │"_cp);
    EXPECT_EQ(l[9], "│ Общая сумма               │ 1250              │"_cp);
    for (std::size_t k = 1; k < l.size(); ++k) EXPECT_EQ(l[k].size(), 49u) << k;

    // Negative cash with a lot: the cash line shows 0, the total counts -100.
    l = SummaryLines(FullEdition(), Figures(-300, 200), SummaryKind::FinalReport);
    EXPECT_EQ(l[4], "│ Наличных денег            │ 0                 │"_cp);
    EXPECT_EQ(l[9], "│ Общая сумма               │ -100              │"_cp);

    // Currency at its rate; the total is truncated.
    l = SummaryLines(FullEdition(), Figures(1000, 0, 12.5, 3), SummaryKind::FinalReport);
    EXPECT_EQ(l[7], "│ В твердой валюте          │ 12.50             │"_cp);
    EXPECT_EQ(l[9], "│ Общая сумма               │ 1037              │"_cp);

    // A name of 20 characters takes 16 blanks; amounts beyond 32 bits in full.
    SummaryFigures big = Figures(5e12, 0);
    big.name = std::string(20, 'N');
    l = SummaryLines(FullEdition(), big, SummaryKind::FinalReport);
    EXPECT_EQ(l[2], "│ Бизнесмен "_cp + std::string(20, 'N') + std::string(16, ' ') + "│"_cp);
    EXPECT_EQ(l[4], "│ Наличных денег            │ 5000000000000     │"_cp);

    // The exit menu has its own top line and currency label.
    l = SummaryLines(FullEdition(), Figures(1000, 250), SummaryKind::ExitMenu);
    EXPECT_EQ(l[1], "┌───────────────────────────────────────────────┐"_cp);
    EXPECT_EQ(l[7], "│ В твердой валюту          │ 0.00              │"_cp);
}

}  // namespace
