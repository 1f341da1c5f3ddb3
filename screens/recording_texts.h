#pragma once
// The words around a recorded play (the demo's, demo/demo_rec.cpp): the line
// over the picture while the recording plays, where it stands and in which
// colour (the message when the visitor takes over is the start's HandOver).
// A table of the edition's record like every screen's, so that a language
// translates it.

#include "platform/cp866.h"
#include "screens/text_table.h"

// The line stands on the bottom rows of the screen, under the street's
// advert lines, in yellow on the plain blue of the advert band; it waits
// while a window or a building's picture lies there (platform/banner.h).
// clang-format off
#define TORV_RECORDING_TEXTS(TEXT, SIZE, LINES)                                          \
    TEXT(Playing, "Демонстрация - щелчок: играть самому, Esc - выход"_cp)           \
    SIZE(PlayingTop, 337)                                                           \
    SIZE(PlayingInk, 14)
// clang-format on

TORV_TEXT_TABLE(RecordingTexts, TORV_RECORDING_TEXTS)
