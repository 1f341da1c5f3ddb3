// The sponsor's slogans and the bank's adverts in their turns, the address
// line of the sponsor, and the office on the street, visited headless.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "platform/cp866.h"
#include "screens/edition.h"
#include "screens/monitor.h"
#include "screens/office_screen.h"
#include "screens/session.h"
#include "screens/status.h"
#include "screens/turn_screen.h"
#include "tests/screens/headless_screen.h"
#include "tests/screens/named_table.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/scratch.h"
#include "tests/support/seen.h"

namespace {

// The slogans of office visits 1.. from a new game.
TEST(Sponsor, EachVisitShowsTheNextSloganAndMostlyTheFirstAfterIt) {
    const std::vector<std::vector<int>> expected = {{1}, {2, 1}, {3, 1}, {4}, {5, 1}, {6, 1}, {7, 1}, {1}, {2, 1}};
    int16_t omka = 0;
    for (std::size_t visit = 0; visit < expected.size(); ++visit) {
        omka = NextSlogan(omka);
        EXPECT_EQ(SlogansShown(omka), expected[visit]) << "visit " << visit + 1;
    }
    const std::vector<std::string>& slogans = FullEdition().Office.Slogans;
    ASSERT_EQ(slogans.size(), 7u);
    EXPECT_EQ(slogans[0], "Кто застрахован в ОМКА - улыбается чаще."_cp);
    EXPECT_EQ(slogans[6], "Филиалы ОМКА Вы найдете во всех регионах России."_cp);
}

// Bank displays 1.. from a new game: an advert on the first of every six,
// the slogans in turn, the 22nd followed by the first again.
TEST(Sponsor, ABankAdvertEverySixthDisplayWithTheNextSlogan) {
    int16_t tarh = 0, tb = 1;
    std::vector<int> shown;
    for (int display = 1; display <= 139; ++display) {
        const BankAdvert a = NextBankAdvert(tarh, tb, FullEdition().Office.BankAdvertEvery);
        tarh = a.tarh;
        tb = a.tb;
        shown.push_back(a.shown);
    }
    EXPECT_EQ(shown[0], 1);
    for (int d = 2; d <= 6; ++d) EXPECT_EQ(shown[d - 1], 0) << "display " << d;
    EXPECT_EQ(shown[6], 2);     // the seventh
    EXPECT_EQ(shown[12], 3);    // the thirteenth
    EXPECT_EQ(shown[126], 22);  // the 127th
    EXPECT_EQ(shown[132], 1);   // the 133rd
    EXPECT_EQ(shown[138], 2);
    ASSERT_EQ(FullEdition().Office.BankSlogans.size(), 22u);
    EXPECT_EQ(FullEdition().Office.BankSlogans[21], "Our bank is in contact with you and the whole of the world!");
}

TEST(Sponsor, TheAddressLineIsTheComplementOfTheFile) {
    Scratch dir("address_line");  // the current directory while it lives
    const std::string file = "adr.dat";
    {
        std::ofstream out(file, std::ios::binary);
        out << char(~'a') << char(~'b') << char(~'c');
    }
    EXPECT_EQ(AddressLine(file), "abc");
    EXPECT_EQ(AddressLine("missing.dat"), "");
    EXPECT_EQ(AddressLine("ADR.DAT"), "abc");  // found without regard to case, as every file
    EXPECT_EQ(AddressLine("/dev/zero"), "");   // a device is no address
}

// The office stands in view 3 beside the transport agency; visiting it costs
// no week: the cash after the first turn is still whole.
TEST(Sponsor, VisitingTheOfficeUsesUpNoWeek) {
    GameDir dir("sponsor_office");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::WalkLeft).main_icon(StreetCommand::WalkLeft);  // 5 -> 4 -> 3
    p.click(layout::kOfficeHouse.centre()).shot();                            // 1 the office, its first slogan gone by
    p.close_window();
    p.click(layout::kOfficeHouse.centre()).shot();  // 2 the second visit
    p.close_window();
    p.report_and_end('4');
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 2u);
    const std::string report = dir.Read("4.txt");
    EXPECT_NE(report.find(" январь 1991 года"_cp), std::string::npos);
    EXPECT_NE(report.find("│ Наличных денег            │ 100000            │"_cp), std::string::npos) << report;
}

}  // namespace

namespace {

class PayoutOnTheStreet : public HeadlessGame {
protected:
    void SetUp() override { StartHeadless("payout_on_the_street"); }
    void TearDown() override {
        AfterTurn() = nullptr;
        HeadlessGame::TearDown();
    }
};

// A payout waiting is told before the street's next command, and the notice
// holds the street's input until it is closed. A week skipped from the
// status screen meanwhile that brings another payout has it told at once,
// over the first notice, which is there again when that one is closed.
TEST_F(PayoutOnTheStreet, APayoutOfAWeekSkippedOverTheNoticeIsToldOverIt) {
    Game().grab = 1500.7;
    AfterTurn() = [] {
        if (Game().CurDay == 5) Game().grab = 700;
    };
    play::Script s;
    s.RightClick(320, 200);  // the status over the notice
    s.Click(play::IconPoint(layout::kStatus.origin(), StatusCommand::SkipWeek)).Key(play::kEsc);  // a week skipped
    s.Key(play::kEsc);                                                                            // the status closed
    s.Key(play::kEsc).Key(play::kEsc);                                                            // both notices
    s.Play();
    EXPECT_THROW(Monitor().TheStreet().GetInputUser(), gr::testing::ProgramExit);  // the input used up on the street
    EXPECT_EQ(CurrentWindow(), &MAIN());
    const std::vector<std::string> windows = Seen{gr::testing::Trace()}.Windows();
    std::vector<std::string> notices;
    for (const std::string& w : windows)
        if (w.find("Ваш товар утерян") != std::string::npos || w.find("Ваше состояние") != std::string::npos)
            notices.push_back(w);
    EXPECT_EQ(notices, (std::vector<std::string>{"open Ваш товар утерян! По страховке выплачено 1500 монет.",
                                                 "open Ваше состояние на январь 1991 года",
                                                 "close Ваше состояние на январь 1991 года",
                                                 "open Ваш товар утерян! По страховке выплачено 700 монет.",
                                                 "close Ваш товар утерян! По страховке выплачено 700 монет.",
                                                 "close Ваш товар утерян! По страховке выплачено 1500 монет."}));
    EXPECT_EQ(Game().grab, 0);
}

}  // namespace

namespace {

// Every word of the sponsor comes from its table: an office visit, a payout
// notice and a bank advert show every entry's name but the post office's
// title, and none of the full game's words.
class SponsorWords : public NamedTable<&TEdition::Office> {};

TEST_F(SponsorWords, EveryWordComesFromTheTable) {
    play::Script s;
    s.Key(play::kEsc);
    s.Play();
    Session session;
    Sponsor sponsor(session);
    sponsor.InOMKA();
    Game().grab = 1500;
    { const Window notice = sponsor.PayoutNotice(); }  // shown, and closed as it goes
    sponsor.BankAdvertStep();
    const Seen seen{gr::testing::Trace()};
    EXPECT_EQ(NamesDrawn(seen), (std::vector<std::string>{"#Title", "#Slogans", "#About", "#AboutMore", "#PayoutHead",
                                                          "#PayoutTail", "#BankSlogans"}));
    for (const std::string& word : words_) EXPECT_FALSE(seen.Saw(cp866::Cp866ToUtf8(word))) << cp866::Cp866ToUtf8(word);
}

}  // namespace
