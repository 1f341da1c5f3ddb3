// Saved games: the 6-byte reals, a game written and read back, the files
// refused as unreadable or altered, and a file put together by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/saves.h"
#include "game_fixture.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/stock.h"
#include "tests/support/saved_game_bytes.h"
#include "tests/support/scratch.h"

namespace {

TEST(Real48, ValuesAndTheirBytes) {
    const double largest = std::ldexp(2 - std::ldexp(1, -39), 126);
    struct Case {
        double value;
        Real48 bytes;
        double readBack;  // what the bytes mean
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}, 0},
        {1, {0x81, 0, 0, 0, 0, 0}, 1},
        {-1, {0x81, 0, 0, 0, 0, 0x80}, -1},
        {0.5, {0x80, 0, 0, 0, 0, 0}, 0.5},
        {100000, {0x91, 0, 0, 0, 0x50, 0x43}, 100000},
        {1234.56, {0x8B, 0x1F, 0x85, 0xEB, 0x51, 0x1A}, 1234.56},  // nearest fraction, not equal
        {2 - std::ldexp(1, -45), {0x82, 0, 0, 0, 0, 0}, 2},       // rounds up into the next power
        {1e-40, {0, 0, 0, 0, 0, 0}, 0},                            // too small: zero
        {-1e-40, {0, 0, 0, 0, 0, 0}, 0},
        {1e39, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, largest},     // too large: the largest
        {-1e39, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -largest},
        {largest, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, largest},
        {std::ldexp(1, -128), {0x01, 0, 0, 0, 0, 0}, std::ldexp(1, -128)},  // the smallest
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToReal48(c.value), c.bytes) << c.value;
        double back = FromReal48(c.bytes);
        if (c.value == 1234.56)
            EXPECT_NEAR(back, c.readBack, 1e-9);
        else
            EXPECT_EQ(back, c.readBack) << c.value;
    }
    // An exponent of 0 is zero whatever the other bytes hold.
    EXPECT_EQ(FromReal48({0, 0xFF, 1, 2, 3, 0x80}), 0);
}

TEST(GameFileName, CutBeforeTheFirstDot) {
    EXPECT_EQ(GameFileName("12"), "SAVE\\12.bis");
    EXPECT_EQ(GameFileName("12.bis"), "SAVE\\12.bis");
    EXPECT_EQ(GameFileName("1.2.3"), "SAVE\\1.bis");
}

class SavedGames : public GameFixture {
protected:
    // A game some way in: a date, money in every form, a lot carried, a lot
    // stored in city 2's warehouse, a bank account and its history.
    void SetUp() override {
        GameFixture::SetUp();
        TGameState& g = Game();
        g.CurYear = 3;
        g.CurDay = 145;
        g.GlobalTime = 1225;
        TAgent& a = agent();
        a.Name = "Иван"_cp;
        a.Fortune = 51234.5;
        a.Credit = 20000;
        a.Account = 7000.25;
        a.Valute = 12.75;
        a.Seleng = 3;
        a.LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 120, 4800, 40, 1));
        TDepot& d = *g.Country->At(2)->Depot;
        d.Strach = true;
        d.LotColl->Insert(std::make_unique<TLot>(2, "Медикаменты"_cp, 30, 90000, 90, 0));
        d.TimeKeepDepot->Insert(std::make_unique<TInt>(1100));
        TBank& b = *g.Country->At(4)->Bank;
        b.Account = 7000.25;
        b.Credit = 20000;
        b.AccTime = 5;
        b.CredTime = 140;
        b.CredYear = 4;
        int idx = HistoryIndex(g.CurYear, g.CurDay);
        for (int k = 0; k <= idx; ++k) {
            g.agent_fortune[k] = 100000 - 100 * k;
            g.agent_credit[k] = k;
            g.agent_lot[k] = 2 * k;
        }
        g.agent_fortune[idx] = a.Fortune;
        for (int k = 0; k < HistorySize; ++k) g.agent_account[k] = 11;
        g.agent_fortune[750] = 99;  // beyond the file
    }

    // The running game's state as a save would see it, for comparisons.
    std::string Bytes() { return StoreGame(Game()); }
};

TEST_F(SavedGames, WrittenAndReadBackRestoresTheSavedPartsAndKeepsTheRest) {
    const std::string bytes = Bytes();
    // Model 1 + 11, date 6, name 1 + 4, five reals, one carried lot of
    // 2 + (1 + 5) + 12 + 4, three series; warehouses 1 + 2 + 2 each, city 2's
    // with its lot (2 + (1 + 11) + 12 + 4) and one time; six banks of 36.
    EXPECT_EQ(bytes.size(), 12u + 6 + 5 + 30 + 2 + 24 + 3 * 4320 + 6 * 5 + 30 + 2 + 6 * 36);
    SavedGame s;
    ASSERT_TRUE(ReadGame(bytes, s));
    ASSERT_TRUE(Consistent(s));

    // Another game in the same program: new date, money, lots, histories.
    TGameState& g = Game();
    const TCity* place = agent().Place;
    const double dollCost = g.Country->At(4)->Bank->DollCost;
    const double volume = g.Country->At(2)->Depot->Volume;
    const double costKeep = g.Country->At(2)->Depot->CostKeep;
    const int offered = g.Country->At(0)->Stock->LotCollHave->Count();
    g.CurYear = 0;
    g.CurDay = 5;
    g.GlobalTime = 5;
    agent().Name = "Петр"_cp;
    agent().Fortune = 1;
    agent().LotCollHave->FreeAll();
    g.Country->At(2)->Depot->LotColl->FreeAll();
    g.Country->At(2)->Depot->TimeKeepDepot->FreeAll();
    g.Country->At(2)->Depot->Strach = false;
    g.Country->At(4)->Bank->Account = 0;
    g.agent_fortune.fill(5);
    g.agent_credit.fill(5);
    g.agent_lot.fill(5);
    g.agent_account.fill(22);
    g.Lev = 3;

    RestoreGame(s, g);
    EXPECT_EQ(Bytes(), bytes);  // every saved field is back
    EXPECT_EQ(g.CurDay, 145);
    EXPECT_EQ(agent().Name, "Иван"_cp);
    EXPECT_EQ(agent().Fortune, 51234.5);
    ASSERT_EQ(agent().LotCollHave->Count(), 1);
    EXPECT_EQ(agent().LotCollHave->At(0)->CostBatch, 4800);
    ASSERT_EQ(g.Country->At(2)->Depot->TimeKeepDepot->Count(), 1);
    EXPECT_EQ(g.Country->At(2)->Depot->TimeKeepDepot->At(0)->IntVar, 1100);
    EXPECT_EQ(g.Country->At(2)->Depot->LotColl->Limit(), 15);
    // What the file does not carry keeps the running program's values.
    EXPECT_EQ(agent().Place, place);
    EXPECT_EQ(g.Country->At(4)->Bank->DollCost, dollCost);
    EXPECT_EQ(g.Country->At(2)->Depot->Volume, volume);
    EXPECT_EQ(g.Country->At(2)->Depot->CostKeep, costKeep);
    EXPECT_EQ(g.Country->At(0)->Stock->LotCollHave->Count(), offered);
    EXPECT_EQ(g.agent_account[10], 22);
    EXPECT_EQ(g.agent_fortune[720], 5);
    EXPECT_EQ(g.agent_fortune[750], 5);
    EXPECT_EQ(g.Lev, 3);
}

TEST_F(SavedGames, TruncatedGarbledAndOverlongFilesAreUnreadable) {
    const std::string good = Bytes();
    SavedGame s;
    ASSERT_TRUE(ReadGame(good, s));
    // Offsets: the player's lot count follows model, date, name and five reals.
    const std::size_t playerLots = 12 + 6 + 5 + 30;
    const std::size_t city0 = playerLots + 2 + 24 + 3 * 4320;
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto with = [&](std::size_t at, std::string b) {
        std::string t = good;
        t.replace(at, b.size(), b);
        return t;
    };
    const Case cases[] = {
        {"empty", ""},
        {"ends in the model name", good.substr(0, 5)},
        {"ends in the histories", good.substr(0, playerLots + 2000)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"a byte left over", good + '\0'},
        {"player lots -1", with(playerLots, std::string("\xFF\xFF", 2))},
        {"player lots 11", with(playerLots, std::string("\x0B\x00", 2))},
        {"warehouse lots 16", with(city0 + 1, std::string("\x10\x00", 2))},
        {"storage times differ from lots", with(city0 + 1 + 2, std::string("\x01\x00", 2))},
        {"truth value 2", with(city0, std::string("\x02", 1))},
    };
    for (const Case& c : cases) {
        SavedGame t;
        EXPECT_FALSE(ReadGame(c.bytes, t)) << c.what;
    }
}

TEST_F(SavedGames, TheConsistencyTest) {
    SavedGame s;
    ASSERT_TRUE(ReadGame(Bytes(), s));
    const int idx = HistoryIndex(s.CurYear, s.CurDay);

    SavedGame cash = s;
    cash.Fortune += 1;
    EXPECT_FALSE(Consistent(cash)) << "cash changed alone";
    SavedGame history = s;
    history.agent_fortune[idx] = 0;  // a zero entry with positive cash is no countdown
    EXPECT_FALSE(Consistent(history));
    SavedGame bank = s;
    bank.Cities[4].Account = 1e6;
    EXPECT_TRUE(Consistent(bank)) << "a bank's record is not checked";

    // The week a debt countdown started: history 0, cash negative.
    SavedGame debt = s;
    debt.Fortune = -2500;
    debt.agent_fortune[idx] = 0;
    EXPECT_TRUE(Consistent(debt));
    // The eleventh year: the entry lies beyond the file.
    SavedGame late = s;
    late.CurYear = 10;
    late.CurDay = 355;
    EXPECT_TRUE(Consistent(late));
}

// The program's own saves in those two cases pass through the whole round.
TEST_F(SavedGames, OwnSavesOfTheEleventhYearAndOfADebtWeekAreAccepted) {
    TGameState& g = Game();
    g.CurYear = 10;
    g.CurDay = 100;
    g.agent_fortune[HistoryIndex(10, 100)] = agent().Fortune;
    SavedGame s;
    ASSERT_TRUE(ReadGame(Bytes(), s));
    EXPECT_TRUE(Consistent(s));

    g.CurYear = 2;
    g.CurDay = 50;
    agent().Fortune = -300.5;
    g.agent_fortune[HistoryIndex(2, 50)] = 0;
    ASSERT_TRUE(ReadGame(Bytes(), s));
    EXPECT_TRUE(Consistent(s));
}

TEST_F(SavedGames, AHandBuiltFileIsReadFieldByField) {
    SaveBytes b;
    b.Str("other.dat").Int(2).Int(35).Int(755);
    b.Str("Ольга"_cp).Real(-4500).Real(300000).Real(12000).Real(-7).Real(1);
    b.Int(2).Lot(1, "Зерно"_cp, 100, 2500, 180, 1).Lot(2, "Медикаменты"_cp, 5, 9000, 90, 0);
    b.Real(100000).Reals(150, 42).Real(-4500).Reals(568, 0);  // cash history
    b.Reals(720, 300000);                                    // credit
    b.Reals(719, 0).Real(11500);                             // lots
    for (int city = 0; city < 6; ++city) {
        if (city == 3) {
            b.Bool(true).Int(1).Lot(7, "Сталь"_cp, 60, 1200, 30, 1).Int(1).Int(700);
            b.Real(5000000).Real(300000).Real(12000).Int(-1).Int(40).Int(3).Real(22).Real(85);
        } else {
            b.PlainCity(1000000 + city);
        }
    }
    SavedGame s;
    ASSERT_TRUE(ReadGame(b.str(), s));
    EXPECT_EQ(s.Model, "other.dat");
    EXPECT_EQ(s.CurYear, 2);
    EXPECT_EQ(s.CurDay, 35);
    EXPECT_EQ(s.GlobalTime, 755);
    EXPECT_EQ(s.Name, "Ольга"_cp);
    EXPECT_EQ(s.Fortune, -4500);
    EXPECT_EQ(s.Credit, 300000);
    EXPECT_EQ(s.Account, 12000);
    EXPECT_EQ(s.Valute, -7);
    EXPECT_EQ(s.Seleng, 1);
    ASSERT_EQ(s.Lots.size(), 2u);
    EXPECT_EQ(s.Lots[1].Name, "Медикаменты"_cp);
    EXPECT_EQ(s.Lots[1].CostBatch, 9000);
    EXPECT_EQ(s.Lots[1].TimeKeep, 90);
    EXPECT_EQ(s.Lots[1].CoefWeight, 0);
    EXPECT_EQ(s.agent_fortune[0], 100000);
    EXPECT_EQ(s.agent_fortune[150], 42);
    EXPECT_EQ(s.agent_fortune[151], -4500);
    EXPECT_EQ(s.agent_credit[719], 300000);
    EXPECT_EQ(s.agent_lot[719], 11500);
    EXPECT_TRUE(Consistent(s));  // index 2 * 72 + 7 = 151
    EXPECT_EQ(s.Cities[5].Aktive, 1000005);
    const SavedCity& c = s.Cities[3];
    EXPECT_TRUE(c.Strach);
    ASSERT_EQ(c.Lots.size(), 1u);
    EXPECT_EQ(c.Lots[0].Name, "Сталь"_cp);
    EXPECT_EQ(c.Times, std::vector<int16_t>{700});
    EXPECT_EQ(c.Aktive, 5000000);
    EXPECT_EQ(c.Credit, 300000);
    EXPECT_EQ(c.Account, 12000);
    EXPECT_EQ(c.AccTime, -1);
    EXPECT_EQ(c.CredTime, 40);
    EXPECT_EQ(c.CredYear, 3);
    EXPECT_EQ(c.AccProcent, 22);
    EXPECT_EQ(c.CredProcent, 85);

    // Put into the game, the lots are the game's own lots again.
    RestoreGame(s, Game());
    EXPECT_EQ(agent().LotCollHave->At(0)->Name, "Зерно"_cp);
    EXPECT_EQ(Game().Country->At(3)->Depot->LotColl->At(0)->VolumeBatch, 60);
    EXPECT_EQ(Game().Country->At(3)->Bank->CredProcent, 85);
    // And the game's own writer gives the same bytes back.
    Game().Model = "other.dat";
    EXPECT_EQ(StoreGame(Game()), b.str());
}

// A save goes to a temporary file first: when it cannot be completed the
// game already on disk stays as it was and nothing is left behind.
TEST(GameFiles, AFailedWriteLeavesTheOldGameAndNoTemporaryFile) {
    namespace fs = std::filesystem;
    Scratch scratch("game_files");
    fs::create_directory("SAVE");
    ASSERT_TRUE(WriteGameFile("SAVE\\12.bis", "old game"));
    ASSERT_TRUE(WriteGameFile("SAVE\\12.bis", "new game"));
    std::string bytes;
    ASSERT_TRUE(ReadGameFile("save\\12.BIS", bytes));
    EXPECT_EQ(bytes, "new game");

    // A folder where the file should go: the rename fails.
    fs::create_directory("SAVE/13.bis");
    EXPECT_FALSE(WriteGameFile("SAVE\\13.bis", "game"));
    EXPECT_TRUE(fs::is_directory("SAVE/13.bis"));
    // No folder at all.
    EXPECT_FALSE(WriteGameFile("NOWHERE\\1.bis", "game"));
    int files = 0;
    for (const fs::directory_entry& e : fs::directory_iterator("SAVE")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 2);  // 12.bis and the folder 13.bis
    ASSERT_TRUE(ReadGameFile("SAVE\\12.bis", bytes));
    EXPECT_EQ(bytes, "new game");
    EXPECT_FALSE(ReadGameFile("SAVE\\14.bis", bytes));
    // A folder, a pipe or a device in a saved game's place is never read
    // (a pipe with no writer would block, /dev/zero never end).
    ASSERT_EQ(mkfifo("SAVE/15.bis", 0600), 0);
    EXPECT_FALSE(ReadGameFile("SAVE\\15.bis", bytes));
    EXPECT_FALSE(ReadGameFile("SAVE\\13.bis", bytes));
    EXPECT_FALSE(ReadGameFile("/dev/zero", bytes));
}

}  // namespace
