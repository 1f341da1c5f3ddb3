#pragma once
// The words of the weekly turn's windows and of the ends of the game
// (screens/turn_screen.cpp), the full game's; the demo edition sets its own
// where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_TURN_TEXTS(TEXT, SIZE, LINES)                                                        \
    /* The turn's messages, each around its figure: */                                           \
    /* "Срок выплаты долга истекает через 3 недели" (1 неделю), */                                \
    TEXT(CountdownHead, "Срок выплаты долга истекает через "_cp)                                  \
    TEXT(OneWeekLeft, " неделю"_cp)                                                               \
    TEXT(WeeksLeft, " недели"_cp)                                                                 \
    /* "Вы погасили задолженность по кредиту в 89000.00 монет.   ", */                             \
    TEXT(DueHead, "Вы погасили задолженность по кредиту в "_cp)                                   \
    TEXT(DueTail, " монет.   "_cp)                                                                \
    /* "Ваши расходы на жизнь составляют 500 монет.", */                                          \
    TEXT(LivingCostHead, "Ваши расходы на жизнь составляют "_cp)                                  \
    TEXT(LivingCostTail, " монет."_cp)                                                            \
    /* "У вас нет наличных! Ваш долг составляет 0.01 монет." */                                   \
    TEXT(DebtHead, "У вас нет наличных! Ваш долг составляет "_cp)                                 \
    TEXT(DebtTail, " монет."_cp)                                                                  \
    /* The notices: the crime warning, a disaster in the warehouse ("товар стоимостью */         \
    /* 1200.00 монет."), the congratulation of the rich ("Поздравляем Вас, Иван!"). */           \
    TEXT(CrimeTitle, "Информация к размышлению"_cp)                                               \
    LINES(Crime, " ", "       Ваши коммерческие успехи привлекли"_cp,                              \
          "        внимание криминальных элементов."_cp)                                          \
    TEXT(DisasterTitle, "Стихийное бедствие"_cp)                                                  \
    LINES(Disaster, " ", "        На складе у Вас испорчен не застрахованный"_cp)                 \
    TEXT(DisasterValueHead, "         товар стоимостью "_cp)                                      \
    TEXT(DisasterValueTail, " монет."_cp)                                                         \
    TEXT(CongratulationTitle, "Информация"_cp)                                                    \
    TEXT(CongratulationHead, "    Поздравляем Вас, "_cp)                                          \
    TEXT(CongratulationTail, "!")                                                                 \
    LINES(Congratulation, " ", "    Для Вас нет секретов в оптовом бизнесе,Вы заработали"_cp,      \
          "    необходимый капитал для организации собственного дела,"_cp,                        \
          "    например сети магазинов в игре"_cp, " ", "             \"Купцовия\" !"_cp)          \
    /* The ends: the final report's title, the advert around the telephone on the final */       \
    /* picture. */                                                                               \
    TEXT(YearsOverTitle, "Прошло 10 лет..."_cp)                                                   \
    TEXT(AdvertHead, "  Принимаются заказы на размещение рекламы. т. "_cp)                        \
    TEXT(AdvertTail, " ")
// clang-format on

TORV_TEXT_TABLE(TurnTexts, TORV_TURN_TEXTS)
