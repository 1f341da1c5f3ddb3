#pragma once
// The words around a date the windows write, "февраль 1992 года" (the
// month and the year are the calendar's, market/world.h), the full game's;
// the demo edition writes "февраль 1992-го года".

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_DATE_TEXTS(TEXT, SIZE, LINES) \
    TEXT(YearWord, " года"_cp) /* after the year */
// clang-format on

TORV_TEXT_TABLE(DateTexts, TORV_DATE_TEXTS)
