#pragma once
// The words and sizes of the player's status (screens/agent_screen.cpp: its
// window; screens/status.cpp: the screen with the lots, the history chart
// and skipping a week), the full game's; the demo edition, whose lots are
// goods, sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_STATUS_TEXTS(TEXT, SIZE, LINES)                                                     \
    /* The status window: "Ваше состояние на февраль 1992 года", then a line a figure, */        \
    /* each after its label: "     Наличных денег - 1234". */                                    \
    TEXT(Title, "Ваше состояние на "_cp)                                                         \
    TEXT(NameHead, "     ")                                                                      \
    TEXT(NameTail, ",")                                                                          \
    TEXT(City, "     Вы находитесь в городе "_cp)                                                \
    TEXT(LivingCost, "     Стоимость жизни - "_cp)                                               \
    TEXT(Cash, "     Наличных денег - "_cp)                                                      \
    TEXT(Debt, "     Долг - "_cp) /* in place of the cash when there is none */                  \
    TEXT(Accounts, "     На счетах - "_cp)                                                       \
    TEXT(Credit, "     Задолженность по кредиту - "_cp)                                          \
    TEXT(Currency, "     В твердой валюте - "_cp)                                                \
    LINES(Help, " ", " ", "      Ваши лоты"_cp, " ", " ", "      динамика состояния"_cp, " ", " ", \
          "      пропустить неделю"_cp)                                                          \
    TEXT(WeekPassed, "Прошла неделя ..."_cp)                                                     \
    /* The player's lots. */                                                                     \
    TEXT(LotsTitle, "Ваши лоты"_cp)                                                              \
    TEXT(NoLots, "У вас нет лотов"_cp)                                                           \
    /* The history chart and its legend: "Наличность       Прибыль" and so on, the second */     \
    /* column LegendColumn characters from the start of the first. */                            \
    TEXT(ChartTitle, "Ваше состояние за прошедшее время"_cp)                                     \
    TEXT(CashCurve, "Наличность"_cp)                                                             \
    TEXT(CreditCurve, "Долг банку"_cp)                                                           \
    TEXT(LotsCurve, "Лоты"_cp)                                                                   \
    TEXT(ProfitCurve, "Прибыль"_cp)                                                              \
    TEXT(LossCurve, "Убытки"_cp)                                                                 \
    SIZE(LegendColumn, 17)
// clang-format on

TORV_TEXT_TABLE(StatusTexts, TORV_STATUS_TEXTS)
