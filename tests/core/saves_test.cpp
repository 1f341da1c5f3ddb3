// Saved games: the 6-byte reals, a game written and read back with our block
// and without it, the files refused as unreadable (damaged, or holding what no
// game can hold) or altered, and a file put together by hand.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/saves.h"
#include "core/start.h"
#include "core/turn.h"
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
        {2 - std::ldexp(1, -45), {0x82, 0, 0, 0, 0, 0}, 2},        // rounds up into the next power
        {1e-40, {0, 0, 0, 0, 0, 0}, 0},                            // too small: zero
        {-1e-40, {0, 0, 0, 0, 0, 0}, 0},
        {1e39, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, largest},  // too large: the largest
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
    // stored in city 2's warehouse, a deposit and a credit in city 4's bank,
    // the history, and the player in city 3 with the street at view 2.
    void SetUp() override {
        GameFixture::SetUp();
        TGameState& g = Game();
        g.CurYear = 3;
        g.CurDay = 145;
        g.GlobalTime = 1225;
        g.CurCity = 3;
        g.SelCity = 4;
        TAgent& a = agent();
        a.Place = g.Country->At(3);
        a.Name = "Иван"_cp;
        a.Fortune = 51234.5;
        a.Account = 7000.25;
        a.Valute = 12.75;
        a.Seleng = 3;
        a.LotCollHave->Insert(std::make_unique<TLot>(1, "Зерно"_cp, 120, 4800, 40, 1));
        TDepot& d = *g.Country->At(2)->Depot;
        d.Strach = true;
        d.LotColl->Insert(std::make_unique<TLot>(2, "Медикаменты"_cp, 30, 90000, 90, 0));
        d.TimeKeepDepot.push_back(1100);
        TBank& b = *g.Country->At(4)->Bank;
        b.Account = 7000.25;
        b.Credit = 20000;
        b.AccTime = 5;
        b.CredTime = 140;
        b.CredYear = 4;
        a.Credit = b.Credit * b.CredProcent / 100 + b.Credit;  // the debt with its interest
        int idx = HistoryIndex(g.CurYear, g.CurDay);
        for (int k = 0; k <= idx; ++k) {
            g.agent_fortune[k] = 100000 - 100 * k;
            g.agent_credit[k] = k;
            g.agent_lot[k] = 2 * k;
        }
        g.agent_fortune[idx] = a.Fortune;
        for (int k = 0; k < HistorySize; ++k) g.agent_account[k] = 11;
        g.agent_fortune[750] = 99;  // beyond the records
        g.Lev = 2;
        g.mlev = true;
        g.grab = 700;
    }

    // The running game written as the program writes it.
    std::string Bytes() { return StoreGame(Game(), view); }
    int16_t view = 2;

    // Another date, the cash recorded for it, no credit, the stored lot there
    // from the start.
    void MoveTo(int16_t year, int16_t day) {
        TGameState& g = Game();
        g.Country->At(2)->Depot->TimeKeepDepot[0] = 0;
        g.CurYear = year;
        g.CurDay = day;
        g.GlobalTime = int16_t(year * 360 + day);
        g.Country->At(4)->Bank->Credit = 0;
        agent().Credit = 0;
        g.agent_fortune[std::size_t(HistoryIndex(year, day))] = agent().Fortune;
    }
};

// Tag 6, version 2, length 4, five numbers, a truth value, the payout, the
// deposit history and three late series of 73, the checksum 4.
constexpr std::size_t kBlock = 6 + 2 + 4 + 5 * 2 + 1 + 6 + (793 + 3 * 73) * 6 + 4;

// A file whose block was changed, with its checksum made right again.
std::string Resealed(std::string bytes) {
    const std::size_t block = bytes.size() - kBlock;
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + block), uInt(kBlock - 4));
    for (int k = 0; k < 4; ++k) bytes[bytes.size() - 4 + std::size_t(k)] = char((crc >> (8 * k)) & 0xFF);
    return bytes;
}

TEST_F(SavedGames, WrittenAndReadBackRestoresTheSavedGameAndKeepsTheRest) {
    const std::string bytes = Bytes();
    // Model 1 + 11, date 6, name 1 + 4, five reals, one carried lot of
    // 2 + (1 + 5) + 12 + 4, three series; warehouses 1 + 2 + 2 each, city 2's
    // with its lot (2 + (1 + 11) + 12 + 4) and one time; six banks of 36.
    const std::size_t records = 12u + 6 + 5 + 30 + 2 + 24 + 3 * 4320 + 6 * 5 + 30 + 2 + 6 * 36;
    EXPECT_EQ(bytes.size(), records + kBlock);
    EXPECT_EQ(bytes.substr(records, 6), "TORVEL");
    const std::optional<SavedGame> read = ReadGame(bytes);
    ASSERT_TRUE(read);
    const SavedGame& s = *read;
    ASSERT_TRUE(Consistent(s));
    ASSERT_TRUE(s.Extra);
    EXPECT_EQ(s.Extra->StreetView, 2);

    // Another game in the same program: new date, money, lots, histories,
    // city, level and flags.
    TGameState& g = Game();
    const double dollCost = g.Country->At(4)->Bank->DollCost;
    const double volume = g.Country->At(2)->Depot->Volume;
    const double costKeep = g.Country->At(2)->Depot->CostKeep;
    const int offered = g.Country->At(0)->Stock->LotCollHave->Count();
    auto another = [&] {
        g.CurYear = 0;
        g.CurDay = 5;
        g.GlobalTime = 5;
        g.CurCity = g.SelCity = 1;
        agent().Place = g.Country->At(1);
        agent().Name = "Петр"_cp;
        agent().Fortune = 1;
        agent().LotCollHave->FreeAll();
        g.Country->At(2)->Depot->LotColl->FreeAll();
        g.Country->At(2)->Depot->TimeKeepDepot.clear();
        g.Country->At(2)->Depot->Strach = false;
        g.Country->At(4)->Bank->Account = 0;
        g.agent_fortune.fill(5);
        g.agent_credit.fill(5);
        g.agent_lot.fill(5);
        g.agent_account.fill(22);
        g.Lev = 3;
        g.mlev = false;
        g.bankrot = 2;
        g.grab = 0;
    };
    another();
    RestoreGame(s, g);
    EXPECT_EQ(Bytes(), bytes);  // every saved field is back
    EXPECT_EQ(g.CurDay, 145);
    EXPECT_EQ(agent().Name, "Иван"_cp);
    EXPECT_EQ(agent().Fortune, 51234.5);
    ASSERT_EQ(agent().LotCollHave->Count(), 1);
    EXPECT_EQ(agent().LotCollHave->At(0)->CostBatch, 4800);
    EXPECT_EQ(g.Country->At(2)->Depot->TimeKeepDepot, std::vector<int16_t>{1100});
    EXPECT_EQ(g.Country->At(2)->Depot->LotColl->Limit(), 15);
    // What the records leave out, from our block.
    EXPECT_EQ(g.CurCity, 3);
    EXPECT_EQ(agent().Place, g.Country->At(3));
    EXPECT_EQ(g.SelCity, 4);
    EXPECT_EQ(g.bankrot, 0);
    EXPECT_EQ(g.Lev, 2);
    EXPECT_TRUE(g.mlev);
    EXPECT_EQ(g.grab, 700);
    EXPECT_EQ(g.agent_account[10], 11);
    EXPECT_EQ(g.agent_account[792], 11);
    EXPECT_EQ(g.agent_fortune[750], 99);
    EXPECT_EQ(g.agent_fortune[720], 0);
    // What no saved game carries keeps the running program's values.
    EXPECT_EQ(g.Country->At(4)->Bank->DollCost, dollCost);
    EXPECT_EQ(g.Country->At(2)->Depot->Volume, volume);
    EXPECT_EQ(g.Country->At(2)->Depot->CostKeep, costKeep);
    EXPECT_EQ(g.Country->At(0)->Stock->LotCollHave->Count(), offered);

    // A file of the records alone loads as such files always did: the city,
    // level, flags, countdown and the history they leave out stay.
    const std::optional<SavedGame> recordsRead = ReadGame(bytes.substr(0, records));
    ASSERT_TRUE(recordsRead);
    const SavedGame& old = *recordsRead;
    EXPECT_FALSE(old.Extra);
    ASSERT_TRUE(Consistent(old));
    another();
    RestoreGame(old, g);
    EXPECT_EQ(agent().Name, "Иван"_cp);
    EXPECT_EQ(g.CurDay, 145);
    EXPECT_EQ(g.CurCity, 1);
    EXPECT_EQ(agent().Place, g.Country->At(1));
    EXPECT_EQ(g.Lev, 3);
    EXPECT_FALSE(g.mlev);
    EXPECT_EQ(g.bankrot, 2);
    EXPECT_EQ(g.agent_account[10], 22);
    EXPECT_EQ(g.agent_fortune[750], 5);
}

// A turn records nothing between the records' readers: a TurnUi that keeps
// only what it was asked to show.
class ShownUi : public TurnUi {
public:
    std::vector<std::string> shown;
    void Message(TurnMessage, double figure) override { shown.push_back(std::to_string(figure)); }
    void Notice(const TNotice& n) override { shown.push_back(n.text); }
    void Increase() override {}
    void Decrease() override {}
    void CrimeWarning() override { shown.push_back("crime"); }
    void Congratulation() override { shown.push_back("congratulation"); }
    void ShowStatus() override { shown.push_back("status"); }
};

// Read into a fresh program as the start-up does (then the living cost in
// advance, then the first turn): the week after the save is the saved game's
// next week. The crime warning, once shown, does not come again; the level's
// living cost is charged and was advanced.
TEST_F(SavedGames, TheFirstTurnAfterAStartUpLoadIsTheSavedGamesNextWeek) {
    TGameState& g = Game();
    agent().Account = 1500000;  // level 2
    g.Country->At(4)->Bank->Account = 1500000;
    g.Country->At(4)->Bank->Credit = 0;
    agent().Credit = 0;
    const std::string saved = Bytes();
    for (const bool withBlock : {true, false}) {
        SCOPED_TRACE(withBlock);
        const std::string bytes = withBlock ? saved : saved.substr(0, saved.size() - kBlock);
        const std::optional<SavedGame> s = ReadGame(bytes);
        ASSERT_TRUE(s);
        MakeGame(SmallModel(), 9);  // the start-up's fresh game
        Game().Lev = 0;
        RestoreGame(*s, Game());
        PrepareFirstTurn();
        ShownUi ui;
        bool flag = false;
        ASSERT_EQ(RunTurn(ui, flag), TurnEnd::GoesOn);
        // Without our block the warning comes again.
        EXPECT_EQ(ui.shown, withBlock ? std::vector<std::string>{} : std::vector<std::string>{"crime"});
        EXPECT_EQ(Game().Agent->Fortune, 51234.5);
        EXPECT_EQ(Game().Lev, 2);
    }
}

TEST_F(SavedGames, TruncatedGarbledAndOverlongFilesAreUnreadable) {
    const std::string good = Bytes();
    ASSERT_TRUE(ReadGame(good));
    // Offsets: the player's lot count follows model, date, name and five reals.
    const std::size_t playerLots = 12 + 6 + 5 + 30;
    const std::size_t city0 = playerLots + 2 + 24 + 3 * std::size_t{4320};
    const std::size_t block = good.size() - kBlock;
    struct Case {
        const char* what;
        std::string bytes;
    };
    auto with = [&](std::size_t at, const std::string& b) {
        std::string t = good;
        t.replace(at, b.size(), b);
        return t;
    };
    auto flipped = [&](std::size_t at) { return with(at, std::string(1, char(good[at] ^ 0x10))); };
    const Case cases[] = {
        {"empty", ""},
        {"ends in the model name", good.substr(0, 5)},
        {"ends in the histories", good.substr(0, playerLots + 2000)},
        {"ends in the block", good.substr(0, good.size() - 1)},
        {"a byte after the block", good + '\0'},
        {"a byte after the records", good.substr(0, block) + '\0'},
        {"player lots -1", with(playerLots, std::string("\xFF\xFF", 2))},
        {"player lots 11", with(playerLots, std::string("\x0B\x00", 2))},
        {"warehouse lots 16", with(city0 + 1, std::string("\x10\x00", 2))},
        {"storage times differ from lots", with(city0 + 1 + 2, std::string("\x01\x00", 2))},
        {"truth value 2", with(city0, std::string("\x02", 1))},
        {"the block's tag", flipped(block)},
        {"the block's version", with(block + 6, std::string("\x02\x00", 2))},
        {"the block's length", flipped(block + 8)},
        {"a field of the block", flipped(block + 20)},
        {"the block's checksum", flipped(good.size() - 1)},
        // The checksum made right again: the field itself is refused.
        {"the crime warning's truth value 2", Resealed(with(block + 22, std::string("\x02", 1)))},
    };
    for (const Case& c : cases) EXPECT_FALSE(ReadGame(c.bytes)) << c.what;
}

// Each row changes one field of a real save to what no game can hold; the
// file is then unreadable, like a damaged one.
TEST_F(SavedGames, FilesHoldingWhatNoGameCanHoldAreUnreadable) {
    // The parts of the fixture's game the rows change, found anew for each.
    struct Parts {
        TGameState* g;
        TAgent* a;
        TBank *bank0, *bank4;
        TDepot* depot2;
        TLot *carried, *stored;
    } p{};
    // A date alone: the credit and the stored lot, which have dates of their
    // own, go.
    auto date = [&](int16_t year, int16_t day) {
        p.g->CurYear = year;
        p.g->CurDay = day;
        p.g->GlobalTime = int16_t(year * 360 + day);
        p.bank4->Credit = p.a->Credit = 0;
        p.depot2->LotColl->FreeAll();
        p.depot2->TimeKeepDepot.clear();
    };
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"year 12", [&] { date(12, 145); }},
        {"year -3", [&] { date(-3, 145); }},
        {"year 11 after its first day", [&] { date(11, 5); }},
        {"day 3600", [&] { date(3, 3600); }},
        {"day 360", [&] { date(3, 360); }},
        {"day 147", [&] { date(3, 147); }},
        {"days since the start not the date's", [&] { p.g->GlobalTime = 1230; }},
        {"no name", [&] { p.a->Name.clear(); }},
        {"a name of 21 characters", [&] { p.a->Name = std::string(21, 'N'); }},
        {"currency -1", [&] { p.a->Valute = -1; }},
        {"a carried lot of kind 0", [&] { p.carried->Num = 0; }},
        {"a carried lot named by 13 characters", [&] { p.carried->Name = std::string(13, 'N'); }},
        {"stored after today", [&] { p.depot2->TimeKeepDepot[0] = 1230; }},
        {"stored before the start", [&] { p.depot2->TimeKeepDepot[0] = -5; }},
        {"stored between two turns", [&] { p.depot2->TimeKeepDepot[0] = 1101; }},
        {"a deposit's day 900", [&] { p.bank0->AccTime = 900; }},
        {"a credit's day 900", [&] { p.bank4->CredTime = 900; }},
        {"a credit's day 141", [&] { p.bank4->CredTime = 141; }},
        {"a credit's year 12", [&] { p.bank0->CredYear = 12; }},
        {"a credit overdue", [&] { p.bank4->CredYear = 3; }},
        {"a credit due beyond a year", [&] { p.bank4->CredYear = 5; }},
        {"a deposit rate of 38", [&] { p.bank0->AccProcent = 38; }},
        {"a deposit rate of 22.5", [&] { p.bank0->AccProcent = 22.5; }},
        {"a credit rate of 211", [&] { p.bank0->CredProcent = 211; }},
        {"a credit rate of 1.7e38", [&] { p.bank0->CredProcent = 1.7e38; }},
        {"a bank's credit of -1", [&] { p.bank0->Credit = -1; }},
        {"a bank's deposit of -1 the player's total knows",
         [&] {
             p.bank0->Account = -1;
             p.a->Account -= 1;
         }},
        {"deposits other than the banks'", [&] { p.a->Account += 1; }},
        {"a credit debt other than the banks'", [&] { p.a->Credit -= 1; }},
        {"credits of 1.7e38 in a bank's record", [&] { p.bank4->Credit = 1.7e38; }},
        {"the player in city 6", [&] { p.g->CurCity = 6; }},
        {"the map's city -2", [&] { p.g->SelCity = -2; }},
        {"the map's city 6", [&] { p.g->SelCity = 6; }},
        {"the street view 0", [&] { view = 0; }},
        {"the street view 7", [&] { view = 7; }},
        {"a countdown of 6 weeks", [&] { p.g->bankrot = 6; }},
        {"level 0", [&] { p.g->Lev = 0; }},
        {"level 5", [&] { p.g->Lev = 5; }},
    };
    for (const Case& c : cases) {
        SetUp();
        view = 2;
        TGameState& g = Game();
        p = {&g,
             &agent(),
             g.Country->At(0)->Bank.get(),
             g.Country->At(4)->Bank.get(),
             g.Country->At(2)->Depot.get(),
             agent().LotCollHave->At(0),
             g.Country->At(2)->Depot->LotColl->At(0)};
        ASSERT_TRUE(ReadGame(Bytes()));
        c.change();
        EXPECT_FALSE(ReadGame(Bytes())) << c.what;
    }
}

// What a running game can come to loads, however odd: the map closed before
// a city was chosen leaves its city -1, and a model whose ranges reach below
// 0 draws lots of negative volume or cost (the default model's computers,
// cars and antiques, seldom), whose worth and insurance payouts follow.
TEST_F(SavedGames, WhatARunningGameCanHoldLoads) {
    struct Case {
        const char* what;
        std::function<void(TGameState&)> change;
    };
    const Case cases[] = {
        {"the map's city -1", [](TGameState& g) { g.SelCity = -1; }},
        {"a carried lot of volume -25 and cost -1e6",
         [](TGameState& g) {
             g.Agent->LotCollHave->At(0)->VolumeBatch = -25;
             g.Agent->LotCollHave->At(0)->CostBatch = -1e6;
         }},
        {"a stored lot of volume -3 and cost -40",
         [](TGameState& g) {
             g.Country->At(2)->Depot->LotColl->At(0)->VolumeBatch = -3;
             g.Country->At(2)->Depot->LotColl->At(0)->CostBatch = -40;
         }},
        {"a lots' worth of -1e6 in the history, early and late",
         [](TGameState& g) { g.agent_lot[10] = g.agent_lot[750] = -1e6; }},
        {"a payout of -1e6", [](TGameState& g) { g.grab = -1e6; }},
    };
    for (const Case& c : cases) {
        SetUp();
        c.change(Game());
        const std::string bytes = Bytes();
        const std::optional<SavedGame> s = ReadGame(bytes);
        if (!s) {
            ADD_FAILURE() << "refused: " << c.what;
            continue;
        }
        EXPECT_TRUE(Consistent(*s)) << c.what;
        RestoreGame(*s, Game());
        EXPECT_EQ(Bytes(), bytes) << c.what;
    }
}

TEST_F(SavedGames, TheConsistencyTest) {
    const std::optional<SavedGame> read = ReadGame(Bytes());
    ASSERT_TRUE(read);
    const SavedGame& s = *read;
    const int idx = HistoryIndex(s.CurYear, s.CurDay);

    SavedGame cash = s;
    cash.Fortune += 1;
    EXPECT_FALSE(Consistent(cash)) << "cash changed alone";
    SavedGame history = s;
    history.agent_fortune[idx] = 0;  // a zero entry with positive cash is no countdown
    EXPECT_FALSE(Consistent(history));
    SavedGame bank = s;
    bank.Cities[4].Aktive = 1e6;
    EXPECT_TRUE(Consistent(bank)) << "a bank's record is not compared with the history";

    // The week a debt countdown started: history 0, cash negative. Our block
    // tells that week from the others of the countdown.
    SavedGame debt = s;
    debt.Fortune = -2500;
    debt.agent_fortune[idx] = 0;
    debt.Extra->bankrot = 5;
    EXPECT_TRUE(Consistent(debt));
    debt.Extra->bankrot = 4;
    EXPECT_FALSE(Consistent(debt));
    debt.Extra.reset();
    EXPECT_TRUE(Consistent(debt)) << "a file without the block, as always";

    // The eleventh year: the entry lies beyond the records, in our block.
    SavedGame late = s;
    late.CurYear = 10;
    late.CurDay = 355;
    late.Extra->agent_fortune[791 - 720] = late.Fortune;
    EXPECT_TRUE(Consistent(late));
    late.Extra->agent_fortune[791 - 720] = late.Fortune + 1;
    EXPECT_FALSE(Consistent(late));
    late.Extra.reset();
    EXPECT_TRUE(Consistent(late)) << "a file without the block, as always";
    // The day after the last year: no turn wrote its entry.
    SavedGame over = s;
    over.CurYear = 11;
    over.CurDay = 0;
    EXPECT_TRUE(Consistent(over));
}

// The program's own saves in those cases pass through the whole round.
TEST_F(SavedGames, OwnSavesOfTheEleventhYearAndOfADebtWeekAreAccepted) {
    TGameState& g = Game();
    // The game as saved now reads back and passes the consistency test.
    auto readsConsistent = [this] {
        const std::optional<SavedGame> s = ReadGame(Bytes());
        return s && Consistent(*s);
    };
    MoveTo(10, 100);
    EXPECT_TRUE(readsConsistent());

    MoveTo(2, 50);
    agent().Fortune = -300.5;
    g.bankrot = 5;
    g.agent_fortune[HistoryIndex(2, 50)] = 0;
    EXPECT_TRUE(readsConsistent());

    // The status screen's week skipped past the last year: the final report
    // is due, and no bank collected the credit taken on the first day of the
    // eleventh year.
    MoveTo(11, 0);
    g.bankrot = 0;
    agent().Fortune = 5;
    TBank& b = *g.Country->At(4)->Bank;
    b.Credit = 1000;
    b.CredTime = 0;
    b.CredYear = 11;
    agent().Credit = b.Credit * b.CredProcent / 100 + b.Credit;
    EXPECT_TRUE(readsConsistent());
}

// Folders of TASK are fine; a name that leads out of it is altered, unless
// it is the running game's own model.
TEST_F(SavedGames, AModelNameLeadingOutOfTaskIsAltered) {
    const struct {
        const char* name;
        bool inTask;
    } cases[] = {
        {"default.dat", true},
        {"sub\\x.dat", true},
        {"sub/deeper\\x.dat", true},
        {".\\x.dat", true},
        {"a..b.dat", true},
        {"c.dat:1", true},
        {"..\\default.dat", false},
        {"sub/../../x.dat", false},
        {"sub\\..", false},
        {"/etc/passwd", false},
        {"\\x.dat", false},
        {"C:x.dat", false},
        {"c:\\torv\\x.dat", false},
        {"sub\\\\x.dat", false},
        {"sub\\", false},
        {"", false},
    };
    std::optional<SavedGame> read = ReadGame(Bytes());
    ASSERT_TRUE(read);
    SavedGame s = *read;
    for (const auto& c : cases) {
        EXPECT_EQ(ModelInTask(c.name), c.inTask) << c.name;
        s.Model = c.name;
        EXPECT_EQ(ModelNameAltered(s, "default.dat"), !c.inTask && s.Model != "default.dat") << c.name;
        EXPECT_FALSE(ModelNameAltered(s, c.name)) << c.name << ": the running game's own";
    }
    // A name longer than a record's text is kept as far as the file holds it.
    Game().Model = "sub\\" + std::string(300, 'm') + ".dat";
    read = ReadGame(Bytes());
    ASSERT_TRUE(read);
    s = *read;
    EXPECT_EQ(s.Model.size(), kSavedText);
    EXPECT_TRUE(SameModel(s, Game().Model));
    EXPECT_FALSE(SameModel(s, "sub\\" + std::string(300, 'n') + ".dat"));
}

TEST_F(SavedGames, AHandBuiltFileIsReadFieldByField) {
    SaveBytes b;
    b.Str("other.dat").Int(2).Int(35).Int(755);
    b.Str("Ольга"_cp).Real(-4500).Real(555000).Real(12000).Real(7).Real(1);
    b.Int(2).Lot(1, "Зерно"_cp, 100, 2500, 180, 1).Lot(2, "Медикаменты"_cp, 5, 9000, 90, 0);
    b.Real(100000).Reals(150, 42).Real(-4500).Reals(568, 0);  // cash history
    b.Reals(720, 300000);                                     // credit
    b.Reals(719, 0).Real(11500);                              // lots
    for (int city = 0; city < 6; ++city) {
        if (city == 3) {
            b.Bool(true).Int(1).Lot(7, "Сталь"_cp, 60, 1200, 30, 1).Int(1).Int(700);
            b.Real(5000000).Real(300000).Real(12000).Int(20).Int(30).Int(3).Real(22).Real(85);
        } else {
            b.PlainCity(1000000 + city);
        }
    }
    const std::optional<SavedGame> read = ReadGame(b.str());
    ASSERT_TRUE(read);
    const SavedGame& s = *read;
    EXPECT_EQ(s.Model, "other.dat");
    EXPECT_EQ(s.CurYear, 2);
    EXPECT_EQ(s.CurDay, 35);
    EXPECT_EQ(s.GlobalTime, 755);
    EXPECT_EQ(s.Name, "Ольга"_cp);
    EXPECT_EQ(s.Fortune, -4500);
    EXPECT_EQ(s.Credit, 555000);  // the credit of city 3 with its 85 %
    EXPECT_EQ(s.Account, 12000);
    EXPECT_EQ(s.Valute, 7);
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
    EXPECT_EQ(c.AccTime, 20);
    EXPECT_EQ(c.CredTime, 30);
    EXPECT_EQ(c.CredYear, 3);
    EXPECT_EQ(c.AccProcent, 22);
    EXPECT_EQ(c.CredProcent, 85);

    // Put into the game, the lots are the game's own lots again.
    RestoreGame(s, Game());
    EXPECT_EQ(agent().LotCollHave->At(0)->Name, "Зерно"_cp);
    EXPECT_EQ(Game().Country->At(3)->Depot->LotColl->At(0)->VolumeBatch, 60);
    EXPECT_EQ(Game().Country->At(3)->Bank->CredProcent, 85);
    // And the game's own writer gives the same records back, then its block.
    Game().Model = "other.dat";
    const std::string again = StoreGame(Game(), 5);
    EXPECT_EQ(again.substr(0, b.str().size()), b.str());
    EXPECT_EQ(again.size(), b.str().size() + kBlock);
}

// A save goes to a temporary file first: when it cannot be completed the
// game already on disk stays as it was and nothing is left behind.
TEST(GameFiles, AFailedWriteLeavesTheOldGameAndNoTemporaryFile) {
    namespace fs = std::filesystem;
    Scratch scratch("game_files");
    fs::create_directory("SAVE");
    ASSERT_TRUE(WriteGameFile("SAVE\\12.bis", "old game"));
    ASSERT_TRUE(WriteGameFile("SAVE\\12.bis", "new game"));
    EXPECT_EQ(ReadGameFile("save\\12.BIS"), "new game");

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
    EXPECT_EQ(ReadGameFile("SAVE\\12.bis"), "new game");
    EXPECT_FALSE(ReadGameFile("SAVE\\14.bis"));
    // A folder, a pipe or a device in a saved game's place is never read
    // (a pipe with no writer would block, /dev/zero never end).
    ASSERT_EQ(mkfifo("SAVE/15.bis", 0600), 0);
    EXPECT_FALSE(ReadGameFile("SAVE\\15.bis"));
    EXPECT_FALSE(ReadGameFile("SAVE\\13.bis"));
    EXPECT_FALSE(ReadGameFile("/dev/zero"));
}

}  // namespace
