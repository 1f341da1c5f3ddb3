#pragma once
// The city information window's words (screens/city_screen.cpp), the full
// game's; the demo edition says them the same way.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_CITY_TEXTS(TEXT, SIZE, LINES)                                                       \
    /* The title, "Информация о городе Тамбург". */                                              \
    TEXT(Title, "Информация о городе "_cp)                                                       \
    LINES(Lines, "О каком учереждении вы хотите получить информацию?"_cp)                         \
    LINES(Help, " ", " ", "      информация о складе"_cp, " ", " ", "      информация о банке"_cp, " ", " ", \
          "      биржевая информация"_cp)
// clang-format on

TORV_TEXT_TABLE(CityTexts, TORV_CITY_TEXTS)
