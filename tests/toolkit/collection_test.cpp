// The owned-object collection: capacity rules, ownership moves, freeing.

#include <gtest/gtest.h>

#include "toolkit/collection.h"

namespace {

struct Counted {
    explicit Counted(int v, int* alive) : value(v), alive(alive) { ++*alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --*alive; }
    int value;
    int* alive;
};

// Full, the collection refuses what comes: its capacity is a rule of the
// game, and the item refused stays with the caller.
TEST(Collection, AFullCollectionRefusesAndLeavesTheItemWithTheCaller) {
    int alive = 0;
    TCollection<Counted> c(6);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.Limit(), 6);
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(c.Insert(std::make_unique<Counted>(i, &alive)));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(c.At(i)->value, i);
    EXPECT_EQ(c.At(6), nullptr);
    EXPECT_EQ(c.At(-1), nullptr);
    auto extra = std::make_unique<Counted>(99, &alive);
    EXPECT_FALSE(c.Insert(extra));
    ASSERT_NE(extra, nullptr);  // still ours
    EXPECT_EQ(extra->value, 99);
    EXPECT_EQ(c.Count(), 6);
    EXPECT_EQ(c.Limit(), 6);
    EXPECT_EQ(alive, 7);
    // A place freed takes an item again.
    c.FreeItem(c.At(0));
    EXPECT_TRUE(c.Insert(extra));
    EXPECT_EQ(extra, nullptr);  // taken
    EXPECT_EQ(c.At(5)->value, 99);
    EXPECT_EQ(alive, 6);
}

TEST(Collection, AtDeleteMovesWithoutFreeingAndDestructorFreesTheRest) {
    int alive = 0;
    auto a = std::make_unique<TCollection<Counted>>(10);
    auto b = std::make_unique<TCollection<Counted>>(10);
    for (int i = 0; i < 4; ++i) a->Insert(std::make_unique<Counted>(i, &alive));
    std::unique_ptr<Counted> lot = a->AtDelete(1);
    ASSERT_NE(lot, nullptr);
    Counted* raw = lot.get();
    EXPECT_TRUE(b->Insert(std::move(lot)));
    EXPECT_EQ(b->At(0), raw);  // moved, not copied
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(a->At(1)->value, 2);  // order kept
    EXPECT_EQ(a->Limit(), 10);      // removing never shrinks the capacity
    EXPECT_EQ(alive, 4);
    EXPECT_EQ(a->AtDelete(7), nullptr);

    a->FreeItem(a->At(0));
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(alive, 3);
    a->FreeItem(b->At(0));  // not one of a's: left alone
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(alive, 3);
    a.reset();
    EXPECT_EQ(alive, 1);
    b.reset();
    EXPECT_EQ(alive, 0);
}

}  // namespace
