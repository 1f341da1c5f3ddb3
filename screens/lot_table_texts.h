#pragma once
// The lot table's head and the widths of its columns in a row
// (screens/lot_table.cpp), the full game's; the demo edition's head has a
// narrower quantity and a wider total.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_LOT_TABLE_TEXTS(TEXT, SIZE, LINES)                   \
    LINES(Head, "┌──────────────┬────────┬────────┬────────────┐"_cp, \
                "│ Наименование │Цена ед.│ Кол-во │ Общая сумма│"_cp, \
                "└──────────────┴────────┴────────┴────────────┘"_cp) \
    /* A row's columns, the name's less the head's leading blank. */ \
    SIZE(Name, 13)                                                \
    SIZE(Unit, 8)                                                 \
    SIZE(Volume, 8)                                               \
    SIZE(Total, 12)
// clang-format on

TORV_TEXT_TABLE(LotTableTexts, TORV_LOT_TABLE_TEXTS)
