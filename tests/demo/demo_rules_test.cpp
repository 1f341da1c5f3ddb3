// The demo edition's rules in-process: the recorded input read and played,
// the markets standing still, the fixed credit, and the short saved game.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/saves.h"
#include "core/turn.h"
#include "demo/demo_rec.h"
#include "demo/edition.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/stock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/internal.h"
#include "screens/edition.h"
#include "screens/lot_table.h"
#include "tests/demo/demo_fixture.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch.h"

namespace {

// ---- DEMO.REC read -------------------------------------------------------------------------

struct ParseCase {
    // Serves twice: PrintTo shows it in failure messages, and the generator at the end of the
    // suite makes it part of the test's name. It must therefore be unique among the cases and hold
    // only letters, digits or underscores.
    const char* name;
    const char* text;
    std::vector<std::vector<int>> records;  // X Y Event Pause each
};

// GoogleTest finds this overload by argument type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class DemoRecParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DemoRecParse, ReadsRecordsUntilTheEndOrABadValue) {
    std::vector<std::vector<int>> got;
    // Each record becomes a row of four ints, so that EXPECT_EQ can compare whole lists and print
    // the rows that differ.
    for (const DemoRecord& r : DemoRecording::Parse(GetParam().text)) got.push_back({r.X, r.Y, r.Event, r.Pause});
    EXPECT_EQ(got, GetParam().records);
}

// The first line is dropped even when it looks like a record. After that, four numbers are taken
// from each line and the remainder is ignored, a carriage return included. A bad value spoils
// itself and the fields after it: "5 6q 513 7" keeps X = 5 and gives 0 for the other three,
// although 513 and 7 are well formed.
INSTANTIATE_TEST_SUITE_P(
    Cases, DemoRecParse,
    ::testing::Values(
        ParseCase{"HeaderOnly", "any header 1 2 513 4\n", {}}, ParseCase{"HeaderWithoutLineEnd", "1 2 513 4", {}},
        ParseCase{"RestOfLineSkipped", "h\n1 2 513 4 five 6\r\n-3 7 512 0\n", {{1, 2, 513, 4}, {-3, 7, 512, 0}}},
        // A bad number ends the playback after the record that holds it.
        ParseCase{"BadNumberEndsAfterItsRecord", "h\n1 2 513 4\n5 6 x5 7\n8 9 512 1\n", {{1, 2, 513, 4}, {5, 6, 0, 0}}},
        ParseCase{"DigitsThenLetters", "h\n5 6q 513 7\n8 9 512 1\n", {{5, 0, 0, 0}}},
        // Fields a short line cannot give are 0, and the playback goes on.
        ParseCase{"ShortLineGivesZeros", "h\n3 4\n8 9 512 1\n", {{3, 4, 0, 0}, {8, 9, 512, 1}}},
        ParseCase{"BlankLinesPassedOver", "h\n\n1 1 0 5\n  \n", {{1, 1, 0, 5}}}),
    [](const ::testing::TestParamInfo<ParseCase>& i) { return std::string(i.param.name); });

TEST(DemoRecFile, TheHeaderMayNameTheSeedAndABadFileIsAtItsEnd) {
    // Only the first line is searched for a seed: the /R=5 in the second text stands on a record
    // line and does not count. 0 means that no seed was named or that it was not a number.
    EXPECT_EQ(DemoRecording::HeaderSeed("Torvel demo /R=17 (X Y Event Pause)\n1 2 3 4\n"), 17);
    EXPECT_EQ(DemoRecording::HeaderSeed("recorded play\n1 2 3 4 /R=5\n"), 0);
    EXPECT_EQ(DemoRecording::HeaderSeed("/R=x\n"), 0);

    const std::string dir = FreshScratchDir("demo_rec_file").string();
    EXPECT_TRUE(DemoRecording(dir + "/none.rec").AtEnd());
    EXPECT_TRUE(DemoRecording(dir).AtEnd());  // a folder
    {
        // The inner block closes the stream, so the bytes are on disk before the file is opened
        // for reading.
        std::ofstream big(dir + "/big.rec", std::ios::binary);
        big << "h\n";
        const std::string line = "1 1 512 0\n";
        // The <= writes one line more than fits into the limit. With 10 bytes a line, a limit of
        // 1000 would give 101 lines, 1010 bytes and the header on top, so the file is too big
        // whatever kDemoRecMax is.
        for (std::size_t n = 0; n <= kDemoRecMax / line.size(); ++n) big << line;
    }
    // A file over the limit plays nothing at all; it is not cut down to the part that fits.
    EXPECT_TRUE(DemoRecording(dir + "/big.rec").AtEnd());
}

// ---- DEMO.REC played ----------------------------------------------------------------------

class DemoPlayback : public HeadlessScreen {};

TEST_F(DemoPlayback, TheCursorWalksToTheTargetWaitsAndThePressFollows) {
    DemoRecording rec(std::vector<DemoRecord>{{100, 100, 513, 500}});
    const uint64_t start = gr::testing::NowMs();
    EXPECT_EQ(PlayDemoStep(rec), std::optional<uint16_t>(513));
    EXPECT_EQ(gr::MousePT.x, 100);
    EXPECT_EQ(gr::MousePT.y, 100);
    // The time is that of the test clock, and it grows by exactly the record's pause: the cursor's
    // walk adds nothing to it.
    EXPECT_EQ(gr::testing::NowMs() - start, 500u);
    EXPECT_EQ(PlayDemoStep(rec), std::nullopt);
}

TEST_F(DemoPlayback, ATargetOutsideTheConfinementIsApproachedAsCloseAsItGoes) {
    // The window system confines the cursor to (1, 1)..(637, 349).
    DemoRecording rec(std::vector<DemoRecord>{{700, -20, 512, 0}, {-5, 400, 512, 0}});
    // Each axis stops at its own limit, so (700, -20) ends at (637, 1). The step must still
    // return, though the cursor can never reach the target.
    PlayDemoStep(rec);
    EXPECT_EQ(gr::MousePT.x, 637);
    EXPECT_EQ(gr::MousePT.y, 1);
    PlayDemoStep(rec);
    EXPECT_EQ(gr::MousePT.x, 1);
    EXPECT_EQ(gr::MousePT.y, 349);
}

TEST_F(DemoPlayback, AKeyIsDroppedAndEscEndsTheProgram) {
    // Two records, so that one is still unplayed when Esc arrives; the program ends in the middle
    // of the playback and not because the input ran out.
    DemoRecording rec(std::vector<DemoRecord>{{10, 10, 513, 0}, {20, 20, 513, 0}});
    gr::testing::PushKey(0x1C0D);  // Enter, a press in live play
    // The 513 comes from the record. The waiting Enter is taken off the queue without becoming a
    // press, as the next check shows.
    EXPECT_EQ(PlayDemoStep(rec), std::optional<uint16_t>(513));
    EXPECT_FALSE(dos::KeyWaiting());
    gr::testing::PushKey(0x011B);
    try {
        // Headless, the end of the program arrives as a ProgramExit exception, so FAIL is reached
        // only if the step returns normally.
        PlayDemoStep(rec);
        FAIL() << "Esc did not end the program";
    } catch (const gr::testing::ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
}

// Recorded input the demo plays through the keyboard mouse, then live input.
// A move of the visitor's waits for the end of the playback; a press ends it
// at once, taken with the moves before it, the rest of the records dropped.
TEST_F(DemoPlayback, EmulProcPlaysTheRecordThenTakesLiveInput) {
    auto rec =
        std::make_shared<DemoRecording>(std::vector<DemoRecord>{{50, 60, 516, 0}, {70, 80, 513, 0}, {90, 100, 513, 0}});
    SetEmulSource([rec]() { return PlayDemoStep(*rec); });
    gr::testing::PushMouse(gr::evMouseMove, 300, 200);
    EXPECT_EQ(EMUL_PROC(), gr::evRMouseDown);
    EXPECT_EQ(gr::MousePT.x, 50);
    gr::testing::PushMouse(gr::evLMouseDown, 300, 200);
    gr::testing::PushMouse(gr::evRMouseDown, 300, 200);
    EXPECT_EQ(EMUL_PROC(), gr::evRMouseDown);
    EXPECT_TRUE(rec->AtEnd());
    EXPECT_EQ(gr::testing::QueuedEvents(), 0u);
}

// ---- /REC ------------------------------------------------------------------------------

// What /REC writes, DEMO.REC's reader and /PLAY read back as it happened.
TEST(InputRecorder, WritesTheLiveInputWithItsPauses) {
    gr::testing::Reset();
    const std::string path = (FreshScratchDir("input_recorder") / "rec.txt").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    gr::detail::RecordToFile(path, file, " /R=4");
    gr::TEvent move{gr::evMouseMove, 0, {120, 80}, 1}, press{gr::evLMouseDown, 0, {120, 80}, 1};
    gr::TEvent key{gr::evKeyDown, 0x1C0D, {120, 80}, 1};
    gr::testing::AdvanceClock(250);
    gr::detail::RecordLive(move);
    gr::testing::AdvanceClock(1200);
    gr::detail::RecordLive(press);
    gr::detail::RecordLive(key);
    gr::detail::CloseRecordFile();
    const std::string text = ReadWholeFile(path);

    EXPECT_EQ(DemoRecording::HeaderSeed(text), 4);
    std::vector<std::vector<int>> got;
    for (const DemoRecord& r : DemoRecording::Parse(text)) got.push_back({r.X, r.Y, r.Event, r.Pause});
    EXPECT_EQ(got, (std::vector<std::vector<int>>{{120, 80, 512, 250}, {120, 80, 513, 1200}, {120, 80, 768, 0}}));
    std::vector<gr::detail::Record> script;
    std::string err;
    ASSERT_TRUE(gr::detail::ParseScript(text, script, err)) << err;
    ASSERT_EQ(script.size(), 3u);
    EXPECT_EQ(script[2].key, 0x1C0D);
}

// ---- The reduced game ----------------------------------------------------------------------

class QuietUi : public TurnUi {
public:
    void Message(TurnMessage, double) override {}
    void Notice(const TNotice&) override {}
    void Increase() override {}
    void Decrease() override {}
    void CrimeWarning() override {}
    void Congratulation() override {}
    void ShowStatus() override {}
};

// Every city's offers, buyers, bank and warehouse as lines.
std::vector<std::string> Markets() {
    std::vector<std::string> out;
    const TCountry& country = *Game().Country;
    for (int c = 0; c < country.Count(); ++c) {
        const TCity& city = *country.At(c);
        for (const TLotColl* coll : {city.Stock->LotCollHave.get(), city.Stock->LotCollDemand.get()}) {
            for (const TLot* l : *coll) out.push_back(LotTable(Edition().LotTable).Row(*l));
            out.push_back("|");
        }
        out.push_back(std::to_string(city.Bank->Aktive) + " " + std::to_string(city.Bank->DollCost));
    }
    return out;
}

std::vector<std::string> MarketsAfterWeeks(int weeks) {
    QuietUi ui;
    bool flag = false;
    for (int w = 0; w < weeks; ++w) RunTurn(ui, flag);
    return Markets();
}

TEST_F(DemoGame, TheMarketsStandStillWeekAfterWeek) {
    const std::vector<std::string> start = Markets();
    const double cash = agent().Fortune;
    EXPECT_EQ(MarketsAfterWeeks(12), start);
    // Twelve weeks at 500 cost 6000, so 100000 becomes 94000. This proves that the turns really
    // ran and that the markets did not stand still merely because nothing happened.
    EXPECT_EQ(agent().Fortune, cash - 12 * 500);  // the rest of the turn runs

    // The full edition's markets move in the same weeks.
    SetEdition(FullEdition());
    // A new game is needed here: the old one has already lived through twelve demo weeks and would
    // only be carried on.
    MakeGame(SmallModel(), 7);
    EXPECT_NE(MarketsAfterWeeks(12), start);
}

TEST_F(DemoGame, TwoCreditsAddTwoLoansAndLeaveTheBankAlone) {
    TBank& bank = *Game().Country->At(0)->Bank;
    const double aktive = bank.Aktive;
    double cashTotal = 0, debtTotal = 0;
    for (int k = 0; k < 2; ++k) {
        const Loan loan = demo::GrantCredit();
        cashTotal += loan.Cash;
        debtTotal += loan.Debt;
    }
    EXPECT_EQ(cashTotal, 200000);
    EXPECT_EQ(debtTotal, 2 * 178000);
    EXPECT_EQ(bank.Credit, 0);
    EXPECT_EQ(bank.Aktive, aktive);
    // Borrowed, the loan lands in the player's cash and credit.
    const double fortune = agent().Fortune, credit = agent().Credit;
    EXPECT_EQ(demo::BorrowCredit(agent()), 100000);
    EXPECT_EQ(agent().Fortune, fortune + 100000);
    EXPECT_EQ(agent().Credit, credit + 178000);
    EXPECT_EQ(demo::CreditLines(bank, demo::Edition().Bank)[0], " ");
    bank.Account = 1;
    EXPECT_EQ(demo::CreditLines(bank, demo::Edition().Bank)[0], "    Мы рады помочь клиенту нашего банка!"_cp);
}

// The length of a string of the file, and of a real.
std::size_t Str(const std::string& s) { return 1 + s.size(); }
// Sizes in the saved file, not those of the C++ types. A player named with 12 characters takes 13
// + 5 * 6 + 2 = 45 bytes before the three histories.
constexpr std::size_t kReal = 6, kInt = 2;

TEST_F(DemoGame, ASavedGameIsTheModelTheDateAndThePlayerOnly) {
    TGameState& g = Game();
    agent().Name = "Копилов Р.Д."_cp;
    const std::string bytes = StoreGame(g, 5);
    const std::size_t player = Str(agent().Name) + 5 * kReal + kInt + 3 * std::size_t(SavedHistory) * kReal;
    EXPECT_EQ(bytes.substr(Str(g.Model) + 3 * kInt + player, 6), "TORVEL");  // our block follows the records
    EXPECT_EQ(bytes.substr(0, Str(g.Model)), char(g.Model.size()) + g.Model);

    // Restored, the player and the date come back; the banks and warehouses
    // keep what they have now.
    const std::optional<SavedGame> s = ReadGame(bytes);
    ASSERT_TRUE(s);
    const int16_t day = g.CurDay;
    g.CurDay = int16_t(day + 5);
    agent().Fortune = 1;
    g.Country->At(2)->Bank->Account = 777;
    g.Country->At(2)->Depot->Strach = true;
    RestoreGame(*s, g);
    EXPECT_EQ(g.CurDay, day);
    EXPECT_EQ(agent().Fortune, 100000);
    EXPECT_EQ(agent().Name, "Копилов Р.Д."_cp);
    EXPECT_EQ(g.Country->At(2)->Bank->Account, 777);
    EXPECT_TRUE(g.Country->At(2)->Depot->Strach);
}

TEST_F(DemoGame, DemoAndFullSavedGamesAreNotInterchangeable) {
    const std::string demo = StoreGame(Game(), 5);
    SetEdition(FullEdition());
    const std::string full = StoreGame(Game(), 5);
    EXPECT_TRUE(ReadGame(full));
    EXPECT_FALSE(ReadGame(demo));  // ends before the cities
    SetEdition(demo::Edition());
    EXPECT_TRUE(ReadGame(demo));
    EXPECT_FALSE(ReadGame(full));  // the cities left over
}

}  // namespace
