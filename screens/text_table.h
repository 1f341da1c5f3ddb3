#pragma once
// A screen's words and sizes as a table of its own: data, not code. Each
// screen lists its entries once, in an X-macro of three kinds of entry,
//
//     #define EXCHANGE_TEXTS(TEXT, SIZE, LINES)  (each line ending in a backslash)
//         TEXT(Title, "Биржа"_cp)
//         SIZE(ListHeight, 190)
//         LINES(Help, " ", "      покупка товаров"_cp)
//     TORV_TEXT_TABLE(ExchangeTexts, EXCHANGE_TEXTS)
//
// and the one list makes both the table's type (a member an entry, the full
// game's value its initialiser, CP866 as every text of the game) and its
// visitor: Visit(f) calls f(name, member) for every entry in the list's
// order, under the entry's stable name. An edition that differs sets only
// its own entries on a copy of the full game's table; whatever wants every
// text of a screen (a translation's catalogue, a test) visits the table.

#include <string>
#include <vector>

#define TORV_TEXT_ENTRY(Name, ...) std::string Name = __VA_ARGS__;
#define TORV_SIZE_ENTRY(Name, ...) int Name = __VA_ARGS__;
#define TORV_LINES_ENTRY(Name, ...) std::vector<std::string> Name{__VA_ARGS__};
#define TORV_VISIT_ENTRY(Name, ...) f(#Name, Name);

#define TORV_TEXT_TABLE(Type, LIST)                                    \
    struct Type {                                                      \
        LIST(TORV_TEXT_ENTRY, TORV_SIZE_ENTRY, TORV_LINES_ENTRY)       \
        template <typename F>                                          \
        void Visit(F&& f) {                                            \
            LIST(TORV_VISIT_ENTRY, TORV_VISIT_ENTRY, TORV_VISIT_ENTRY) \
        }                                                              \
        template <typename F>                                          \
        void Visit(F&& f) const {                                      \
            LIST(TORV_VISIT_ENTRY, TORV_VISIT_ENTRY, TORV_VISIT_ENTRY) \
        }                                                              \
    };
