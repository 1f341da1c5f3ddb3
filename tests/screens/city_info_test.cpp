// Windows of the institutions opened in process on the headless platform:
// the city information window and the exchange's information behind it,
// and the insurance payout notice between two visits to the sponsor.
#include <gtest/gtest.h>

#include <filesystem>

#include "market/world.h"
#include "platform/cp866.h"
#include "screens/city_screen.h"
#include "screens/edition.h"
#include "screens/office_screen.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/seen.h"
#include "tests/support/table_words.h"

namespace {

class InstitutionWindows : public HeadlessGame {
protected:
    void SetUp() override { StartHeadless("institution_windows"); }

    // Plays the script and runs f in the scratch folder, where the game's
    // files are linked, so that the screenshots land there and no other test
    // running beside this one sees them.
    template <class F>
    std::vector<Shot> Run(const play::Script& s, F f) {
        namespace fs = std::filesystem;
        const fs::path here = fs::current_path();
        for (const auto& e : fs::directory_iterator(scratch_))
            if (e.path().extension() == ".png") fs::remove(e.path());
        for (const auto& e : fs::directory_iterator(here))
            if (e.is_regular_file() && e.path().extension() != ".png" && !fs::exists(scratch_ / e.path().filename()))
                fs::create_symlink(e.path(), scratch_ / e.path().filename());
        s.Play();
        fs::current_path(scratch_);
        f();
        fs::current_path(here);
        std::vector<Shot> shots;
        for (int k = 1;; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "screen%03d.png", k);
            if (!fs::exists(scratch_ / name)) break;
            shots.push_back(LoadShot((scratch_ / name).string()));
        }
        return shots;
    }
};

// The exchange's icon of the city window opens the exchange's information,
// whose two icons show its two lists, each until it is closed; closing the
// exchange's window and then the city's leaves the street.
TEST_F(InstitutionWindows, TheCityWindowOpensTheExchangesTwoLists) {
    const gr::Point city = layout::kCityInfo.origin(), stock = layout::kStockInfo.origin();
    play::Script s;
    s.Click(play::IconPoint(city, CityInfoCommand::Exchange));
    s.Click(play::IconPoint(stock, StockInfoCommand::Offered)).Screenshot().Key(play::kEsc);  // the offered lots
    s.Click(play::IconPoint(stock, StockInfoCommand::Wanted)).Screenshot().Key(play::kEsc);   // the wanted lots
    s.Key(play::kEsc);                                                                   // the exchange information
    s.Click(play::IconPoint(city, CityInfoCommand::Help)).Screenshot().Key(play::kEsc);  // the help
    s.Key(play::kEsc);                                                                   // the city window
    Session session;
    std::vector<Shot> shots = Run(s, [&] { CityInformation(session).PutInfo(*Game().Country->At(Game().CurCity)); });
    EXPECT_EQ(CurrentWindow(), &MAIN());
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
    ASSERT_EQ(shots.size(), 3u);
    // The two lists differ in their rows, not in their frames.
    EXPECT_EQ(shots[0].At(135, 135), shots[1].At(135, 135));
    bool rowsDiffer = false;
    for (int x = 140; x < 500 && !rowsDiffer; ++x) rowsDiffer = shots[0].At(x, 206) != shots[1].At(x, 206);
    EXPECT_TRUE(rowsDiffer);
}

// The warehouse's and the bank's information are each held over the city
// window until they are closed, and the city window's words come from its
// table: with each text replaced by its name, the names show and none of
// the full game's words.
TEST_F(InstitutionWindows, TheCityWindowHoldsEachInstitutionsWindowAndTakesItsWordsFromItsTable) {
    TEdition named = FullEdition();
    const std::vector<std::string> words = NameTheTexts(named.City);
    SetEdition(named);
    const gr::Point city = layout::kCityInfo.origin();
    play::Script s;
    s.Click(play::IconPoint(city, CityInfoCommand::Depot)).Key(play::kEsc);
    s.Click(play::IconPoint(city, CityInfoCommand::Bank)).Key(play::kEsc);
    s.Click(play::IconPoint(city, CityInfoCommand::Help)).Key(play::kEsc);
    s.Key(play::kEsc);
    s.Play();
    gr::testing::ClearTrace();
    Session session;
    TCity& here = *Game().Country->At(Game().CurCity);
    CityInformation(session).PutInfo(here);
    SetEdition(FullEdition());
    EXPECT_EQ(CurrentWindow(), &MAIN());
    const Seen seen{gr::testing::Trace()};
    const std::string title = "open #Title" + cp866::Cp866ToUtf8(here.Name);
    EXPECT_EQ(seen.Windows(),
              (std::vector<std::string>{title, "open Информация о складе", "close Информация о складе",
                                        "open Информация о банке", "close Информация о банке", "open Помощь",
                                        "close Помощь", "close #Title" + cp866::Cp866ToUtf8(here.Name)}));
    EXPECT_EQ(NamesDrawn(seen), (std::vector<std::string>{"#Title", "#Lines", "#Help"}));
    EXPECT_EQ(WordsDrawn(seen, words), std::vector<std::string>{});
}

// The payout notice shares the sponsor's slogan counter with the office, is
// titled with the whole coins paid, and stays open for the street to hold.
TEST_F(InstitutionWindows, APayoutBetweenTwoOfficeVisitsTakesTheNextSlogan) {
    play::Script s;
    s.Key(play::kEsc);
    Session session;
    Run(s, [&] { Sponsor(session).InOMKA(); });
    EXPECT_EQ(Screen().omka, 1);
    EXPECT_EQ(CurrentWindow(), &MAIN());

    Game().grab = 1500.7;
    {
        const Window notice = Sponsor(session).PayoutNotice();
        EXPECT_TRUE(notice.IsOpen());
        EXPECT_EQ(notice.Rec().Title, "Ваш товар утерян! По страховке выплачено 1500 монет."_cp);
        EXPECT_EQ(Game().grab, 0);
        EXPECT_EQ(Screen().omka, 2);
    }

    Run(s, [&] { Sponsor(session).InOMKA(); });
    EXPECT_EQ(Screen().omka, 3);
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
}

}  // namespace
