// Journeys as a player makes them: the map and its choices, the trip by each
// transport with and without insurance, the weeks it takes, what it costs and
// what is lost on the way; in process on the headless platform, and once in
// the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/rect.h"
#include "screens/edition.h"
#include "screens/session.h"
#include "screens/stock_screen.h"
#include "screens/trip_screen.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/seen.h"
#include "tests/support/table_words.h"
#include "toolkit/window.h"

namespace {

// Where a click on the map chooses city i: its mark.
gr::Point CityPoint(int i) {
    const gr::Point p = layout::CityPoint(CoorCity[size_t(i)].x, CoorCity[size_t(i)].y);
    return {int16_t(p.x), int16_t(p.y)};
}
// Where a click on city i's name lands: under its mark, below the mark's
// own hot area.
gr::Point CityNamePoint(int i) {
    const int cx = CoorCity[size_t(i)].x, cy = CoorCity[size_t(i)].y;
    return {int16_t(cx + 7), int16_t(layout::CityNameArea(cx, cy, 0).bottom - 3)};
}
gr::Point MapIcon(MapCommand c) { return play::IconPoint(layout::kMap.origin(), c); }

// A game in Пенза with the street open and the inheritance in cash.
class Journey : public ::testing::Test {
protected:
    void SetUp() override {
        OpenHeadlessGame(5);
        TGameState& g = Game();
        g.CurCity = g.SelCity = 0;
        g.Agent->Place = g.Country->At(0);
        g.grb = 50;  // a theft never, a loss only for the draw 0 (none in these trips under /R=5)
    }
    void TearDown() override { ResetToolkit(); }

    void Carry(double units, double cost) {
        Game().Agent->LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, units, cost, 180, 1));
    }
    // The map: insurance asked for first (when insure), then the city and the
    // transport, and yes to the trip.
    static void ChooseOnMap(play::Script& s, int city, MapCommand transport, bool insure) {
        if (insure) s.Click(MapIcon(MapCommand::Insurance)).Click(play::QuestYes(layout::kInsure));
        s.Click(CityPoint(city)).Click(MapIcon(transport)).Click(play::QuestYes(layout::kQuest));
    }
    // Runs the transport agency with the script; every input must be used.
    // Only a journey made uses up the street's week.
    void Go(const play::Script& s, bool travelled = true) {
        s.Play();
        bool made = false;
        try {
            Session session;
            made = TravelAgency(session).MoveInOtherCity();
        } catch (const gr::testing::ProgramExit& e) {
            ADD_FAILURE() << "input used up in " << e.code << " " << CurrentWindow()->Descriptor << " day "
                          << Game().CurDay;
            return;
        }
        EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
        EXPECT_EQ(CurrentWindow(), &MAIN());
        EXPECT_EQ(made, travelled);
    }
};

// Пенза to Тамбург with 1000 units: fare 3 * 287 per transport factor,
// baggage 0.2 * 287 * 1000 per factor, 10 % more insured; 500 living cost a
// week, 2 * (3 - t) weeks.
TEST_F(Journey, EachTransportWithAndWithoutInsurance) {
    struct Case {
        MapCommand transport;
        bool insure;
        double cost;
        int weeks;
    };
    for (Case c : {Case{MapCommand::Car, false, 1722 + 114800, 6}, Case{MapCommand::Train, false, 861 + 57400, 4},
                   Case{MapCommand::Train, true, 861 + 63140, 4}, Case{MapCommand::Plane, true, 2583 + 189420, 2}}) {
        SetUp();
        SCOPED_TRACE(int(c.transport) * 10 + c.insure);
        Game().Agent->Fortune = 300000;
        Carry(1000, 5000);
        play::Script s;
        ChooseOnMap(s, 1, c.transport, c.insure);
        s.Key(play::kEsc);  // the welcome
        Go(s);
        TGameState& g = Game();
        EXPECT_EQ(g.CurCity, 1);
        EXPECT_EQ(g.SelCity, 1);
        EXPECT_EQ(g.Agent->Place, g.Country->At(1));
        EXPECT_EQ(g.CurDay, 5 * c.weeks);
        EXPECT_NEAR(g.Agent->Fortune, 300000 - c.cost - 500 * c.weeks, 1e-6);
        EXPECT_EQ(g.Agent->LotCollHave->Count(), 1);
        TearDown();
    }
}

TEST_F(Journey, ANoKeepsTheMapWithItsChoicesAndTheLastTransportCounts) {
    play::Script s;
    s.Click(CityPoint(4)).Click(MapIcon(MapCommand::Plane)).Click(play::QuestNo(layout::kQuest));  // plane, no
    s.Click(MapIcon(MapCommand::Train)).Click(play::QuestNo(layout::kQuest));                      // train, no
    s.Click(MapIcon(MapCommand::Car)).Click(play::QuestYes(layout::kQuest));  // car to Имперск
    s.Key(play::kEsc);
    Go(s);
    TGameState& g = Game();
    EXPECT_EQ(g.CurCity, 4);
    EXPECT_EQ(g.CurDay, 30);  // six weeks by car
    // Пенза (20, 52) to Имперск (453, 145): D = rnd(442.87) = 443.
    EXPECT_NEAR(g.Agent->Fortune, 100000 - 2 * 3 * 443 - 6 * 500, 1e-6);
}

// A click on a city's name chooses the city as a click on its mark does, for
// every city, the one the player is in too.
TEST_F(Journey, ACityIsChosenByItsName) {
    for (int city = 0; city < kolCity; ++city) {
        SetUp();
        play::Script s;
        s.Click(CityNamePoint(city)).Click(MapIcon(MapCommand::Train)).Click(play::QuestNo(layout::kQuest));
        s.Key(play::kEsc);
        Go(s, false);
        EXPECT_EQ(Game().SelCity, city);
        TearDown();
    }
}

// Closing the map, choosing the city one is in, and too little money: no
// cost and no time, not even the street's week.
TEST_F(Journey, RefusedTripsChangeNothing) {
    struct Case {
        double fortune;
        int city;
    };
    for (Case c : {Case{100000, -1}, Case{100000, 0}, Case{860, 1}}) {
        SetUp();
        Game().Agent->Fortune = c.fortune;
        play::Script s;
        if (c.city < 0) {
            s.Key(play::kEsc);  // the map closed
        } else {
            ChooseOnMap(s, c.city, MapCommand::Train, false);
            s.Key(play::kEsc);  // the message
        }
        Go(s, false);
        TGameState& g = Game();
        EXPECT_EQ(g.CurCity, 0) << c.fortune << " " << c.city;
        EXPECT_EQ(g.CurDay, 0);
        EXPECT_EQ(g.SelCity, c.city);  // -1: the map closed before a city was chosen
        EXPECT_EQ(g.Agent->Fortune, c.fortune);
        TearDown();
    }
}

// Started with "/a": a lot is lost on every trip; insured, it is paid into the
// cash and announced later; uninsured, the chronicle tells of it.
TEST_F(Journey, LostLotIsPaidWhenInsuredAndToldWhenNot) {
    for (bool insure : {true, false}) {
        SetUp();
        Game().Args = {"/a"};
        Carry(10, 7000);
        play::Script s;
        ChooseOnMap(s, 1, MapCommand::Plane, insure);
        s.Key(play::kEsc);               // the welcome
        if (!insure) s.Key(play::kEsc);  // the chronicle
        Go(s);
        TGameState& g = Game();
        double fare = 2583 + 3 * 0.2 * 287 * 10 * (insure ? 1.1 : 1.0);
        EXPECT_EQ(g.Agent->LotCollHave->Count(), 0) << insure;
        EXPECT_NEAR(g.Agent->Fortune, 100000 - fare - 2 * 500 + (insure ? 7000 : 0), 1e-6) << insure;
        EXPECT_EQ(g.grab, insure ? 7000 : 0);
        TearDown();
    }
}

// Every word of the map and the journey comes from their table: with each
// text of it replaced by "#" and the entry's name, the names show and none
// of the full game's words, on the map, the tariffs, the help, a journey
// with a lot lost, and the two journeys refused.
TEST_F(Journey, EveryWordComesFromTheTable) {
    TEdition named = FullEdition();
    const std::vector<std::string> words = NameTheTexts(named.Trip);
    SetEdition(named);
    Game().Args = {"/a"};
    Carry(10, 7000);
    play::Script s;
    s.Click(MapIcon(MapCommand::Help)).Key(play::kEsc);
    s.Click(MapIcon(MapCommand::Tariffs)).Key(play::kEsc);
    s.Click(MapIcon(MapCommand::Insurance)).Click(play::QuestNo({named.Trip.InsureX, layout::kInsure.y}));
    s.Click(CityPoint(1)).Click(MapIcon(MapCommand::Train)).Click(play::QuestYes(layout::kQuest));
    s.Key(play::kEsc).Key(play::kEsc);  // the welcome, the chronicle
    for (int city : {1, 0}) {           // the city the player is in, then one the cash cannot pay
        s.Click(CityPoint(city)).Click(MapIcon(MapCommand::Train)).Click(play::QuestYes(layout::kQuest));
        s.Key(play::kEsc);
    }
    s.Play();
    gr::testing::ClearTrace();
    Session session;
    TravelAgency agency(session);
    EXPECT_TRUE(agency.MoveInOtherCity());
    EXPECT_FALSE(agency.MoveInOtherCity());
    Game().Agent->Fortune = 0;
    EXPECT_FALSE(agency.MoveInOtherCity());
    SetEdition(FullEdition());
    const Seen seen{gr::testing::Trace()};
    EXPECT_EQ(NamesDrawn(seen),
              (std::vector<std::string>{"#MapTitle",        "#MapHelp",        "#Choose",         "#ChooseCity",
                                        "#AndTransport",    "#TariffsTitle",   "#Here",           "#InsureQuestion",
                                        "#ChooseTransport", "#GoingTo",        "#GoingBy",        "#ByTrain",
                                        "#PriceFare",       "#PriceBaggage",   "#PriceUninsured", "#PriceTotal",
                                        "#PriceWeeks",      "#PriceWeeksTail", "#TripQuestion",   "#TripQuestionTail",
                                        "#Welcome",         "#Greeting",       "#Costs",          "#Fare",
                                        "#Baggage",         "#ChronicleTitle", "#Lost",           "#LostValue",
                                        "#LostValueTail",   "#AlreadyHere",    "#NoMoney"}));
    EXPECT_EQ(WordsDrawn(seen, words), std::vector<std::string>{});
}

// The real program: the map's tariffs and help, a train trip from the start
// city (Б. Банкировка under /R=1) to Тамбург, and the exit menu's report.
TEST(TripGame, TrainTripInTheRealProgram) {
    GameDir dir("trip_game");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Transport).shot();  // 1 the map
    const gr::Point map = layout::kMap.origin();
    p.icon(map, MapCommand::Tariffs).shot().close_window();  // 2 the tariffs
    p.icon(map, MapCommand::Help).shot().close_window();     // 3 the help
    p.raw().Click(CityPoint(1));
    p.icon(map, MapCommand::Train).shot();  // 4 Тамбург by train, the question
    p.quest_no(layout::kQuest);
    p.icon(map, MapCommand::Train).quest_yes(layout::kQuest).shot().close_window();  // 5 the welcome
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::Report);
    p.type("7").key(play::kEnter);
    p.icon(layout::kExit.origin(), ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.screenshots.size(), 5u);
    // The tariffs name each city beside its coat of arms.
    const std::vector<std::string> tariffs = r.TextsIn("Стоимость проезда");
    for (const char* city : {"Пенза", "Тамбург", "Б. Банкировка", "Санкт-Брокерск", "Имперск", "Столицыно"})
        EXPECT_NE(std::find(tariffs.begin(), tariffs.end(), city), tariffs.end()) << city;
    std::string report = dir.Read("7.txt");
    // Four weeks on the way and the week after: from the first week of
    // January into February; the fare 3 * 242 and 500 a week to live.
    EXPECT_NE(report.find(" февраль 1991 года"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("│ Наличных денег            │ 96774             │"_cp), std::string::npos);
}

// The real program: a lot bought, the trip insured, and Санкт-Брокерск
// chosen by its name and the train: beside the map's icons stand the fare,
// the baggage, the insurance, the total and the weeks before the question
// comes; the welcome charges the same, its greeting, with the longest name,
// whole inside its window.
TEST(TripGame, TheTripIsPricedBeforeItIsBought) {
    GameDir dir("trip_priced");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange).icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 3));  // 771 jeans
    p.quest_yes(layout::kQuest).close_window().close_window();                            // bought; the week used up
    p.main_icon(StreetCommand::Transport);
    p.icon(layout::kMap.origin(), MapCommand::Insurance).quest_yes(layout::kInsure);
    p.raw().Click(CityNamePoint(3));
    p.icon(layout::kMap.origin(), MapCommand::Train).shot();  // 1 the price and the question
    p.quest_yes(layout::kQuest).shot().close_window();        // 2 the welcome
    p.report_and_end('7');
    RunResult r = dir.Run({"/R=1"}, &p.script());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.screenshots.size(), 2u);

    auto number = [&](const std::string& pattern, std::size_t* at = nullptr) -> std::vector<long> {
        const std::regex re(pattern);
        for (std::size_t i = 0; i < r.trace.size(); ++i) {
            std::smatch m;
            if (!std::regex_search(r.trace[i].text, m, re)) continue;
            if (at) *at = i;
            std::vector<long> out;
            for (std::size_t k = 1; k < m.size(); ++k) out.push_back(std::stol(m[k]));
            return out;
        }
        return {};
    };
    std::size_t fareAt = 0, totalAt = 0, questionAt = 0;
    const std::vector<long> note = number("^Проезд (\\d+), багаж (\\d+), страховка (\\d+)$", &fareAt);
    const std::vector<long> total = number("^Всего (\\d+) монет, в пути 4 нед\\.$", &totalAt);
    number("^Вы хотите поехать в город Санкт-Брокерск\\?$", &questionAt);
    const std::vector<long> fare = number("^ проезд +- (\\d+)$"), bag = number("^ провоз багажа +- (\\d+)$");
    ASSERT_EQ(note.size(), 3u);
    ASSERT_EQ(total.size(), 1u);
    ASSERT_EQ(fare.size(), 1u);
    ASSERT_EQ(bag.size(), 1u);
    EXPECT_LT(fareAt, questionAt);
    EXPECT_LT(totalAt, questionAt);
    // Б. Банкировка (133, 183) to Санкт-Брокерск (261, 219): D = 133, the fare
    // 3 * 133, the baggage 0.2 * 133 * 771 = 20508.6, insured 22559.46.
    EXPECT_EQ(note, (std::vector<long>{399, 20508, 2050}));
    EXPECT_EQ(total[0], 22958);
    EXPECT_EQ(fare[0], 399);
    EXPECT_EQ(bag[0], 22559);  // the welcome's baggage is the insured one

    // The greeting's last letter stands inside the welcome, on its colour,
    // as the space right of the shorter baggage line does.
    constexpr int kLetter = 8;  // the game's font, pixels a letter
    auto entry = [&](const std::string& text) {
        for (const gr::TraceEntry& e : r.trace)
            if (e.text.find(text) != std::string::npos) return e;
        ADD_FAILURE() << text;
        return gr::TraceEntry{};
    };
    const gr::TraceEntry greeting = entry("Мы рады приветствовать Вас в г. Санкт-Брокерск");
    const gr::TraceEntry baggage = entry(" провоз багажа");
    const Shot welcome = LoadShot(r.screenshots[1]);
    const int end = greeting.x + kLetter * int(cp866::Utf8ToCp866(greeting.text).size());
    const uint32_t inner = welcome.At(baggage.x + kLetter * int(cp866::Utf8ToCp866(baggage.text).size()) + 2 * kLetter,
                                      baggage.y + kLetter / 2);
    EXPECT_EQ(welcome.At(end + 1, greeting.y + kLetter / 2), inner);
    EXPECT_LE(end, layout::kScreen.right);
}

// The real program: the map closed, then the city one is in chosen (Б.
// Банкировка under /R=1): back on the street each time, and the exit menu's
// report written then still has the first week's date and the whole
// inheritance.
TEST(TripGame, AJourneyThatDoesNotHappenCostsNoWeek) {
    GameDir dir("trip_refused");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Transport).close_window();
    p.main_icon(StreetCommand::Transport);
    p.raw().Click(CityPoint(2));
    p.icon(layout::kMap.origin(), MapCommand::Train)
        .quest_yes(layout::kQuest)
        .close_window();  // "Вы и так находитесь в этом городе."
    p.report_and_end('7');
    RunResult r = dir.Run({"/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.Saw("Вы и так находитесь в этом городе."));
    const std::string report = dir.Read("7.txt");
    EXPECT_NE(report.find(" январь 1991 года"_cp), std::string::npos) << report;
    EXPECT_NE(report.find("│ Наличных денег            │ 100000            │"_cp), std::string::npos) << report;
}

// Started with "/a": a lot bought on the exchange is lost on the plane to
// Тамбург; the chronicle tells of it, and the report counts no lots.
TEST(TripGame, TheFirstArgumentLosesTheLotOnTheWay) {
    GameDir dir("trip_lost_lot");
    GamePlay p;
    p.new_game("Иван"_cp).close_window();
    p.main_icon(StreetCommand::Exchange).icon(layout::kBuilding.origin(), ExchangeCommand::Buy);
    p.raw().Click(play::LotRow(layout::kOffers.origin(), layout::kLotRowsBelowText, 1));
    p.quest_yes(layout::kQuest).close_window().close_window();  // bought; the week used up
    p.main_icon(StreetCommand::Transport);
    p.raw().Click(CityPoint(1));
    p.icon(layout::kMap.origin(), MapCommand::Plane).quest_yes(layout::kQuest).close_window();  // the welcome
    p.shot().close_window();                                                                    // 1 the chronicle
    p.main_icon(StreetCommand::Exit);
    p.icon(layout::kExit.origin(), ExitCommand::Report);
    p.type("7").key(play::kEnter);
    p.icon(layout::kExit.origin(), ExitCommand::End);
    p.quest_no(layout::kSaveQuest).click(layout::kPastPicture);
    RunResult r = dir.Run({"/a", "/R=1"}, &p.script());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.screenshots.size(), 1u);
    std::string report = dir.Read("7.txt");
    size_t cash = report.find("Наличных денег            │ "_cp),
           total = report.find("Общая сумма               │ "_cp);
    ASSERT_NE(cash, std::string::npos);
    ASSERT_NE(total, std::string::npos);
    EXPECT_EQ(report.substr(cash + 30, 12), report.substr(total + 30, 12)) << report;  // nothing carried
}

}  // namespace
