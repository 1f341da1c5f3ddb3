#pragma once
// The lines of the player's summary, the final report's (and final.txt's)
// and the exit menu's (screens/figure_lines.cpp), the full game's; the demo
// edition sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_SUMMARY_TEXTS(TEXT, SIZE, LINES)                                                    \
    /* The date line, " январь 2002 года, модель - default.dat", and in the final report */     \
    /* the lines under it before the box. */                                                    \
    TEXT(ModelHead, ", модель - "_cp)                                                            \
    LINES(UnderFinalDate)                                                                        \
    TEXT(FinalTop, "┌┤ final.txt ├──────────────────────────────────┐"_cp)                      \
    TEXT(ExitTop, "┌───────────────────────────────────────────────┐"_cp)                       \
    /* The name padded to NameWidth, and a row's figure to FigureWidth, before RowEnd. */       \
    TEXT(Name, "│ Бизнесмен "_cp)                                                                \
    SIZE(NameWidth, 36)                                                                          \
    TEXT(UnderName, "├───────────────────────────┬───────────────────┤"_cp)                     \
    TEXT(Cash, "│ Наличных денег            │ "_cp)                                            \
    TEXT(Accounts, "│ На счетах                 │ "_cp)                                        \
    TEXT(Credit, "│ Задолженность по кредиту  │ "_cp)                                          \
    TEXT(FinalCurrency, "│ В твердой валюте          │ "_cp)                                   \
    TEXT(ExitCurrency, "│ В твердой валюту          │ "_cp) /* the exit menu spells it so */   \
    TEXT(AboveTotal, "├───────────────────────────┼───────────────────┤"_cp)                    \
    TEXT(Total, "│ Общая сумма               │ "_cp)                                           \
    TEXT(Bottom, "└───────────────────────────┴───────────────────┘"_cp)                        \
    TEXT(RowEnd, "│"_cp)                                                                         \
    SIZE(FigureWidth, 18)
// clang-format on

TORV_TEXT_TABLE(SummaryTexts, TORV_SUMMARY_TEXTS)
