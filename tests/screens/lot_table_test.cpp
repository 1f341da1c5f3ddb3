// The lot table's rows: each number right-aligned in its head's column.
#include <gtest/gtest.h>

#include "platform/cp866.h"
#include "screens/edition.h"
#include "screens/lot_table.h"

namespace {

TEST(LotTable, ARowStandsInTheColumnsOfTheHead) {
    struct Case {
        std::string name;
        // The row's second column is derived from these two: cost divided by volume, so 3000 / 120
        // gives 25.
        double volume, cost;
        std::string line;
    } cases[] = {
        {"Сахар"_cp, 120, 3000, "Сахар        │      25│     120│        3000"_cp},
        {"Медикаменты1"_cp, 1, 5, "Медикаменты1 │       5│       1│           5"_cp},
        {"Медикаменты12"_cp, 1, 5, "Медикаменты12│       5│       1│           5"_cp},
        {"Медикаменты123"_cp, 1, 5, "Медикаменты123│       5│       1│           5"_cp},        // shown in full
        {"Кофе"_cp, 2, 25, "Кофе         │      13│       2│          25"_cp},                  // 12.5 rounds up
        {"Кофе"_cp, 10, 123456789012.0, "Кофе         │12345678901│      10│123456789012"_cp},  // the price widens
    };
    const LotTable table(FullEdition().LotTable);
    for (const Case& c : cases) {
        TLot lot(1, c.name, c.volume, c.cost, 0, 1);
        // Rows are CP866 bytes, so the expected one is converted to UTF-8 to be readable in a
        // failure message.
        EXPECT_EQ(table.Row(lot), c.line) << cp866::Cp866ToUtf8(c.line);
    }
    TLot normal(1, "Сахар"_cp, 120, 3000, 0, 1);
    // Columns of 13, 8, 8 and 12 characters plus three separators make 44.
    EXPECT_EQ(table.Row(normal).size(), 44u);  // one byte per character
    TLot negative(1, "Кофе"_cp, 2, 25, 0, 1);
    // -25 / 2 is -12.5 and shows as -13: halves round away from zero, as 12.5 gives 13 above.
    negative.CostBatch = -25;
    EXPECT_EQ(table.Row(negative), "Кофе         │     -13│       2│         -25"_cp);
    // With no volume there is nothing to divide by, and the price shows as 0.
    TLot soldOut(1, "Кофе"_cp, 0, 0, 0, 1);
    EXPECT_EQ(table.Row(soldOut), "Кофе         │       0│       0│           0"_cp);
}

TEST(LotTable, RowsOfACollection) {
    TLotColl coll(10);
    coll.Insert(std::make_unique<TLot>(1, "А"_cp, 2, 100, 0, 1));
    coll.Insert(std::make_unique<TLot>(2, "Б"_cp, 3, 50, 0, 0));
    const LotTable table(FullEdition().LotTable);
    const strArr rows = table.Rows(coll);
    EXPECT_EQ(rows.size(), 2);
    // Line counts from 1 and At from 0, so both name the second lot.
    EXPECT_EQ(rows.Line(2), table.Row(*coll.At(1)));
    // An empty collection gives no rows at all, not a blank one.
    EXPECT_EQ(table.Rows(TLotColl(10)).size(), 0);
}

}  // namespace
