#pragma once
// The words and sizes of the transport agency's map and of the journey
// (screens/trip_screen.cpp), the full game's; the demo edition sets its own
// where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_TRIP_TEXTS(TEXT, SIZE, LINES)                                                       \
    TEXT(MapTitle, "Выберите город и тип транспорта"_cp)                                         \
    LINES(MapHelp, " ", " ", "      проезд автомобилем"_cp, " ", " ", "      проезд по железнои дороге"_cp, \
          " ", " ", "      перелет"_cp, " ", " ", "      тарифы перевозок"_cp, " ", " ",            \
          "      страховые услуги"_cp)                                                           \
    /* The map's title bar as the player chooses: "Выберите город и тип транспорта",           \
       "Выберите тип транспорта", "Вы едете в г. Тамбург на поезде". */                         \
    TEXT(Choose, "Выберите"_cp)                                                                  \
    TEXT(ChooseCity, " город"_cp)                                                                \
    TEXT(AndTransport, " и тип транспорта"_cp)                                                   \
    TEXT(ChooseTransport, " тип транспорта"_cp)                                                  \
    TEXT(GoingTo, "Вы едете в г. "_cp)                                                           \
    TEXT(GoingBy, " на "_cp)                                                                     \
    TEXT(ByCar, "автомобиле"_cp)                                                                 \
    TEXT(ByTrain, "поезде"_cp)                                                                   \
    TEXT(ByPlane, "самолете"_cp)                                                                 \
    /* What the trip chosen costs, in the icon bar beside the icons once a city and a          \
       transport are chosen: "Проезд 861, багаж 57400, страховка 5740",                         \
       "Всего 64001 монет, в пути 4 нед."; the player's own city says Here. */                  \
    TEXT(PriceFare, "Проезд "_cp)                                                                \
    TEXT(PriceBaggage, ", багаж "_cp)                                                            \
    TEXT(PriceInsurance, ", страховка "_cp)                                                      \
    TEXT(PriceUninsured, ", без страховки"_cp)                                                   \
    TEXT(PriceTotal, "Всего "_cp)                                                                \
    TEXT(PriceWeeks, " монет, в пути "_cp)                                                       \
    TEXT(PriceWeeksTail, " нед."_cp)                                                             \
    /* "Вы хотите поехать в город Тамбург?" */                                                   \
    TEXT(TripQuestion, "Вы хотите поехать в город "_cp)                                          \
    TEXT(TripQuestionTail, "?")                                                                  \
    TEXT(InsureQuestion, "Страховать ваши товары на этот рейс ?"_cp)                             \
    SIZE(InsureX, 50) /* where the question stands */                                           \
    /* The tariffs: the player's city says so in place of its fares. */                         \
    TEXT(TariffsTitle, "Стоимость проезда"_cp)                                                   \
    TEXT(Here, "   Вы находитесь в этом городе."_cp)                                             \
    /* A journey refused. */                                                                     \
    TEXT(AlreadyHere, "Вы и так находитесь в этом городе."_cp)                                   \
    TEXT(NoMoney, "У вас недостаточно денег для переезда."_cp)                                   \
    /* The welcome at the journey's end, each greeting followed by the city's name. */          \
    TEXT(Welcome, "Добро пожаловать в г. "_cp)                                                   \
    TEXT(Greeting, "     Мы рады приветствовать Вас в г. "_cp)                                   \
    TEXT(Costs, "Ваши затраты на переезд:"_cp)                                                   \
    TEXT(Fare, " проезд              - "_cp)                                                     \
    TEXT(Baggage, " провоз багажа       - "_cp)                                                  \
    /* The chronicle of what befell the player on the way. */                                    \
    TEXT(ChronicleTitle, "Криминальная хроника"_cp)                                              \
    LINES(Theft, "        По дороге у Вас украли наличность."_cp,                                 \
          "         В вашем кошельке осталось 50000 монет."_cp)                                  \
    TEXT(Lost, "      У Вас утерян не застрахованный товар"_cp)                                  \
    TEXT(LostValue, "       стоимостью "_cp)                                                     \
    TEXT(LostValueTail, " монет."_cp)
// clang-format on

TORV_TEXT_TABLE(TripTexts, TORV_TRIP_TEXTS)
