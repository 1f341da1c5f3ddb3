// Number formats, the command line, the seeding of the generator, the world's
// creation and the player's summary lines.
#include <gtest/gtest.h>

#include <cmath>

#include "core/cmdline.h"
#include "toolkit/format.h"
#include "core/report.h"
#include "game_fixture.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/stock.h"
#include "toolkit/proc.h"

namespace {

TEST(Formats, TwoDecimalsIntegerPartAndRounding) {
    EXPECT_EQ(Fix2(1234.5), "1234.50");
    EXPECT_EQ(Fix2(0), "0.00");
    EXPECT_EQ(Fix2(-0.001), "0.00");
    EXPECT_EQ(Fix2(0.01), "0.01");
    EXPECT_EQ(Fix2(-12.5), "-12.50");
    EXPECT_EQ(IntText(1234.99), "1234");
    EXPECT_EQ(IntText(-1234.99), "-1234");
    EXPECT_EQ(IntText(-0.5), "0");
    EXPECT_EQ(IntText(5e12), "5000000000000");  // beyond 32 bits in full
    EXPECT_EQ(RndText(12.5), "13");
    EXPECT_EQ(RndText(-12.5), "-13");
    EXPECT_EQ(RndText(12.49), "12");
    EXPECT_EQ(PadLeft("25", 7), "     25");
    EXPECT_EQ(PadRight("abc", 2), "abc");
}

TEST(CommandLine, KeysAndTheirPasses) {
    struct Case {
        std::vector<std::string> args;
        int mouse;
        int16_t seed;
        std::string model, game;
        bool lose;
    } cases[] = {
        {{}, 903, 0, "default.dat", "", false},
        {{"/COM1"}, 900, 0, "default.dat", "", false},
        {{"/com2", "/PS2"}, 902, 0, "default.dat", "", false},  // the last one wins
        {{"/Com1", "/PS2x"}, 903, 0, "default.dat", "", false},  // matched exactly
        {{"/R=42"}, 903, 42, "default.dat", "", false},
        {{"/R=abc"}, 903, 0, "default.dat", "", false},
        {{"/R=-3"}, 903, -3, "default.dat", "", false},
        {{"/R=70000"}, 903, 4464, "default.dat", "", false},  // reduced to 16 bits
        {{"/r=5"}, 903, 0, "default.dat", "", false},          // capitals only
        {{"/m=custom.dat"}, 903, 0, "custom.dat", "", false},
        {{"/M=custom.dat"}, 903, 0, "custom.dat", "", false},
        {{"/M", "/m"}, 903, 0, "default.dat", "", false},
        {{"12", "/R=1", "x.bis"}, 903, 1, "default.dat", "x.bis", false},
        {{"x", "?"}, 903, 0, "default.dat", "?", false},
        {{"/a", "/R=2"}, 903, 2, "default.dat", "", true},
        {{"/R=2", "/A"}, 903, 2, "default.dat", "", false},  // only as the first argument
    };
    for (const Case& c : cases) {
        CommandLine cl = ParseCommandLine(c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(cl.mouse, c.mouse) << what;
        EXPECT_EQ(cl.seed, c.seed) << what;
        EXPECT_EQ(cl.model, c.model) << what;
        EXPECT_EQ(cl.gameName, c.game) << what;
        EXPECT_EQ(cl.loseOnEveryTrip, c.lose) << what;
    }
    EXPECT_TRUE(AsksForKeyList({"?"}));
    EXPECT_TRUE(AsksForKeyList({"?", "/R=1"}));
    EXPECT_FALSE(AsksForKeyList({"x", "?"}));
    EXPECT_FALSE(AsksForKeyList({"??"}));
    EXPECT_EQ(KeyList().size(), 11u);
}

TEST(Seeding, PositiveNegativeAndClock) {
    SeedRandom(1);
    EXPECT_EQ(RandSeed(), 134775814u);  // advanced twice from 0
    SeedRandom(2);
    EXPECT_EQ(RandSeed(), 3698175007u);
    SeedRandom(-3);
    EXPECT_EQ(RandSeed(), 0u);
    RandSeed() = 12345;
    SeedRandom(0);
    // From the clock: the low word is hours * 256 + minutes.
    EXPECT_LT(RandSeed() & 0xFFFFu, 24u * 256u);
    EXPECT_LT((RandSeed() & 0xFFu), 60u);
}

class World : public GameFixture {};

TEST_F(World, ACityDrawsItsValuesInTheFixedOrder) {
    // Replay the generator from the seed the fixture used (/R=7) and compare city 0.
    SeedRandom(7);
    double capacity = GeneratVar(VolumeLow, VolumeHigh);
    double fee = GeneratVar(CostKeepLow, CostKeepHigh);
    double assets = GeneratVar(AktiveLow, AktiveHigh);
    double deposit = GeneratVar(AccProcLow, AccProcHigh);
    double credit = GeneratVar(CredProcLow, CredProcHigh);
    double base = BaseDollCost();
    int addend = RandomInt(100);
    int nHave = RandomInt(7) + 3;

    const TCity& c = *Game().Country->At(0);
    EXPECT_DOUBLE_EQ(c.Depot->Volume, std::trunc(capacity));
    EXPECT_DOUBLE_EQ(c.Depot->CostKeep, fee);
    EXPECT_DOUBLE_EQ(c.Bank->Aktive, std::trunc(assets));
    EXPECT_DOUBLE_EQ(c.Bank->AccProcent, std::trunc(deposit));
    EXPECT_DOUBLE_EQ(c.Bank->CredProcent, std::trunc(credit));
    EXPECT_DOUBLE_EQ(c.Bank->DollCost, base + addend);
    EXPECT_EQ(c.Stock->LotCollHave->Limit(), nHave);
    EXPECT_EQ(c.Stock->LotCollDemand->Limit(), 10 - nHave);
    // Model: valut 100, January sums 2, year-0 sums 2, two kinds.
    EXPECT_DOUBLE_EQ(base, 100.0 * 2 * 2 / 2);
}

TEST_F(World, SixCitiesWithFullExchanges) {
    TCountry& country = *Game().Country;
    ASSERT_EQ(country.Count(), 6);
    EXPECT_EQ(country.PutInfo(5), "Столицыно"_cp);
    for (int i = 0; i < 6; ++i) {
        const TCity& c = *country.At(i);
        EXPECT_EQ(c.Name, NameCity()[i]);
        EXPECT_EQ(c.XS, CoorCity[i].x);
        EXPECT_EQ(c.YS, CoorCity[i].y);
        const TStock& s = *c.Stock;
        EXPECT_GE(s.LotCollHave->Count(), 3);
        EXPECT_LE(s.LotCollHave->Count(), 9);
        EXPECT_EQ(s.LotCollHave->Count() + s.LotCollDemand->Count(), 10);
        EXPECT_EQ(c.Depot->LotColl->Limit(), 15);
        EXPECT_FALSE(c.Depot->Strach);
    }
    // After weekly updates both lists are full again.
    for (int week = 0; week < 30; ++week) {
        Game().CurDay = int16_t((Game().CurDay + 5) % 360);
        double due, interest, fromAccount;
        country.Analysis(due, interest, fromAccount);
        for (int i = 0; i < 6; ++i) {
            const TStock& s = *country.At(i)->Stock;
            EXPECT_EQ(s.LotCollHave->Count(), s.LotCollHave->Limit());
            EXPECT_EQ(s.LotCollDemand->Count(), s.LotCollDemand->Limit());
        }
    }
}

TEST_F(World, SameSeedSameWorld) {
    auto snapshot = [] {
        std::vector<double> v;
        for (int i = 0; i < 6; ++i) {
            const TCity& c = *Game().Country->At(i);
            v.push_back(c.Depot->Volume);
            v.push_back(c.Bank->DollCost);
            for (const TLot* lot : *c.Stock->LotCollHave) v.push_back(lot->CostBatch);
        }
        return v;
    };
    std::vector<double> first = snapshot();
    MakeGame(SmallModel(), 7);
    EXPECT_EQ(snapshot(), first);
    MakeGame(SmallModel(), 8);
    EXPECT_NE(snapshot(), first);
}

TEST_F(World, StatusLinesAndTitle) {
    TAgent& a = agent();
    a.Name = "Иван"_cp;
    a.Fortune = 1234.99;
    a.Account = 1000;
    std::vector<std::string> lines = StatusLines(a, 1);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "     Иван,"_cp);
    EXPECT_EQ(lines[1], "     Вы находитесь в городе "_cp + a.Place->Name);
    EXPECT_EQ(lines[2], "     Стоимость жизни - 500"_cp);
    EXPECT_EQ(lines[3], "     Наличных денег - 1234"_cp);
    EXPECT_EQ(lines[4], "     На счетах - 1000.00"_cp);
    EXPECT_EQ(lines[5], "     Задолженность по кредиту - 0.00"_cp);
    EXPECT_EQ(lines[6], " ");
    EXPECT_EQ(lines[7], "     В твердой валюте - 0"_cp);
    a.Fortune = -1234.99;
    EXPECT_EQ(StatusLines(a, 1)[3], "     Долг - 1234"_cp);
    a.Fortune = 0;
    EXPECT_EQ(StatusLines(a, 1)[3], "     Долг - 0"_cp);
    EXPECT_EQ(StatusTitle(35, 1), "Ваше состояние на февраль 1992 года"_cp);
    EXPECT_EQ(LevelOf(999999.99), 1);
    EXPECT_EQ(LevelOf(1000000), 2);
    EXPECT_EQ(LevelOf(100000000), 4);
    EXPECT_EQ(LevelOf(2000000 - 1500000), 1);
}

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
    std::vector<std::string> l = SummaryLines(Figures(1000, 250), SummaryKind::FinalReport);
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
    l = SummaryLines(Figures(-300, 200), SummaryKind::FinalReport);
    EXPECT_EQ(l[4], "│ Наличных денег            │ 0                 │"_cp);
    EXPECT_EQ(l[9], "│ Общая сумма               │ -100              │"_cp);

    // Currency at its rate; the total is truncated.
    l = SummaryLines(Figures(1000, 0, 12.5, 3), SummaryKind::FinalReport);
    EXPECT_EQ(l[7], "│ В твердой валюте          │ 12.50             │"_cp);
    EXPECT_EQ(l[9], "│ Общая сумма               │ 1037              │"_cp);

    // A name of 20 characters takes 16 blanks; amounts beyond 32 bits in full.
    SummaryFigures big = Figures(5e12, 0);
    big.name = std::string(20, 'N');
    l = SummaryLines(big, SummaryKind::FinalReport);
    EXPECT_EQ(l[2], "│ Бизнесмен "_cp + std::string(20, 'N') + std::string(16, ' ') + "│"_cp);
    EXPECT_EQ(l[4], "│ Наличных денег            │ 5000000000000     │"_cp);

    // The exit menu has its own top line and currency label.
    l = SummaryLines(Figures(1000, 250), SummaryKind::ExitMenu);
    EXPECT_EQ(l[1], "┌───────────────────────────────────────────────┐"_cp);
    EXPECT_EQ(l[7], "│ В твердой валюту          │ 0.00              │"_cp);
}

}  // namespace
