#pragma once
// The demo's own words around its recorded play (demo/demo_rec.cpp): the
// line over the picture while the recording plays, where it stands and in
// which colours, and the message when the visitor takes over.

#include "platform/cp866.h"
#include "screens/text_table.h"

// The line stands on the bottom rows of the screen, under the street's
// advert lines, in yellow on the plain blue of the advert band; it waits
// while a window or a building's picture lies there (platform/banner.h).
// clang-format off
#define TORV_DEMO_TEXTS(TEXT, SIZE, LINES)                                          \
    TEXT(Playing, "Демонстрация - щелчок: играть самому, Esc - выход"_cp)           \
    SIZE(PlayingTop, 337)                                                           \
    SIZE(PlayingInk, 14)                                                            \
    TEXT(HandOver, "  Запись окончена. Дальше играете Вы сами!"_cp)
// clang-format on

TORV_TEXT_TABLE(DemoTexts, TORV_DEMO_TEXTS)

namespace demo {
// The demo's words.
const DemoTexts& Texts();
}  // namespace demo
