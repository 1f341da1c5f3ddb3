#pragma once
// The warehouse's words and sizes (screens/depot_screen.cpp), the full
// game's; the demo edition sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_DEPOT_TEXTS(TEXT, SIZE, LINES)                                                      \
    TEXT(Title, "Склад"_cp)                                                                      \
    LINES(Help, " ", " ", "      положить товар на склад"_cp, " ", " ", "      взять товар со склада"_cp, \
          " ", " ", "      застраховать товары на складе"_cp)                                    \
    SIZE(HelpWidth, 350)                                                                         \
    /* Storing: the fee rate over the player's lots, "Стоимость хранения 1.20 за 1 ед." */       \
    TEXT(NothingToStore, "У Вас нет товаров для хранения."_cp)                                   \
    TEXT(StoreTitle, "Укажите товар для хранения"_cp)                                            \
    TEXT(Fee, "Стоимость хранения "_cp)                                                          \
    TEXT(FeeTail, " за 1 ед."_cp)                                                                \
    TEXT(Full, "На складе нет свободных мест."_cp)                                               \
    TEXT(TooLarge, "Объем склада недостаточен для хранения Вашего товара."_cp)                    \
    SIZE(TooLargeX, 50) /* where that message stands */                                          \
    /* Taking out, and the bill for it. */                                                       \
    TEXT(Empty, "На складе нет ваших товаров."_cp)                                               \
    TEXT(TakeTitle, "Возьмите товар со склада"_cp)                                               \
    TEXT(NoCashForFee, "У вас мало наличных денег для оплаты хранения."_cp)                      \
    TEXT(BillTitle, "Счет за хранение товара"_cp)                                                \
    TEXT(BillVolume, "     Количество товара - "_cp)                                             \
    TEXT(BillFee, "     Плата за хранение - "_cp)                                                \
    TEXT(PutBack, "Вы не смогли вывезти зту партию, и положили ее обратно."_cp)                  \
    /* The insurance. */                                                                         \
    TEXT(InsureQuestion, "Страховать Ваши товары на этом складе ?"_cp)                           \
    SIZE(InsureX, 50) /* where the question stands */                                            \
    TEXT(AlreadyInsured, "Вы уже застраховали свои товары."_cp)                                  \
    TEXT(NoInsuranceFee, "У Вас нет 5000 монет для начального взноса."_cp)                       \
    TEXT(Insured, "Товары застрахованы. Выплачен начальный взнос - 5000 монет."_cp)              \
    /* The information window of the city information. */                                       \
    TEXT(InfoTitle, "Информация о складе"_cp)                                                    \
    SIZE(InfoWidth, 450)                                                                         \
    TEXT(FreeSpace, "Склад имеет свободного места на "_cp)                                       \
    TEXT(Places, " мест."_cp)                                                                    \
    TEXT(InfoFee, "Стоимость хранения "_cp)                                                      \
    TEXT(Goods, "В нем Вы имеете следующие товары:"_cp)                                          \
    TEXT(NoGoods, "В этом складе не хранятся Ваши товары.."_cp)                                  \
    /* After the fee rate, on its line: it is a day's fee. */                                    \
    TEXT(PerDay, " (в день)"_cp)                                                                 \
    /* Beside the insurance question: "Взнос 5000 монет." */                                    \
    TEXT(InsuranceFeeHead, "Взнос "_cp)                                                          \
    TEXT(InsuranceFeeTail, " монет."_cp)                                                         \
    /* Why, on the line after the warehouse's answer: "Склад берет партии не более 1000000 единиц.",      \
       "На складе уже 15 партий.", "Плата 700.00, а у Вас 500.00 монет.", "У Вас уже 10 лотов." */ \
    TEXT(VolumeHead, "Склад берет партии не более "_cp)                                          \
    TEXT(VolumeTail, " единиц."_cp)                                                              \
    TEXT(LotsHead, "На складе уже "_cp)                                                          \
    TEXT(LotsTail, " партий."_cp)                                                                \
    TEXT(FeeDue, "Плата "_cp)                                                                    \
    TEXT(FeeCash, ", а у Вас "_cp)                                                               \
    TEXT(FeeCashTail, " монет."_cp)                                                              \
    TEXT(CarriedHead, "У Вас уже "_cp)                                                           \
    TEXT(CarriedTail, " лотов."_cp)
// clang-format on

TORV_TEXT_TABLE(DepotTexts, TORV_DEPOT_TEXTS)
