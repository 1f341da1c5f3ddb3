#pragma once
// The words and sizes of the post office and the analytics agency
// (screens/agency_screen.cpp), the full game's; the demo edition sets its own
// where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_AGENCY_TEXTS(TEXT, SIZE, LINES)                                                     \
    /* The post office: its icons are the cities' coats of arms, named from left to right     \
       under its lines in lines of at most PostCityKeyWidth characters. */                      \
    TEXT(PostTitle, "Информация о городах страны"_cp)                                            \
    LINES(PostLines, "Вы можете получить информацию о бирже, банке и складе городов"_cp,          \
          "Цена информации об одном городе - 1000 монет."_cp)                                    \
    TEXT(PostCityKey, "Города слева направо:"_cp)                                                \
    SIZE(PostCityKeyWidth, 66)                                                                   \
    TEXT(NoMoney, "У Вас мало денег для оплаты информации."_cp)                                  \
    /* The analytics agency, its legend, and the cities named under its goods. */               \
    TEXT(Title, "Анализ. 1000 монет за один товар"_cp)                                           \
    TEXT(Legend, "Продажа █   Купля █   % █"_cp)                                                 \
    TEXT(LegendRate, "       Курс валюты █"_cp)                                                  \
    TEXT(LegendRateBox, "                   █"_cp) /* again in the currency's colour */          \
    TEXT(CityKey, "Города:"_cp)                                                                  \
    SIZE(CityKeyWidth, 30)                                                                       \
    /* Beside the icons while a good is charted: one unit's baggage fee from the player's city \
       to each city, by train, under a head; "здесь" for the player's city. */                \
    TEXT(BaggageHead, "Багаж 1 ед. поездом (авто x2, самолет x3):"_cp)                           \
    TEXT(BaggageHere, "здесь"_cp)                                                                    \
    /* The rows that turn the pages of a long list of goods. */                                  \
    TEXT(PreviousGoods, "<< предыдущие товары"_cp)                                               \
    TEXT(NextGoods, ">> следующие товары"_cp)                                                    \
    /* The charts' titles; the goods' prices are titled with the good's name once charted. */   \
    TEXT(CreditRates, "Процентные ставки по кредитам"_cp)                                        \
    TEXT(CurrencyRates, "Курс валюты"_cp)                                                        \
    TEXT(Prices, "Цены на товары"_cp)                                                            \
    LINES(Help, " ", " ", "      процентные ставки"_cp, " ", " ", "      курс валюты"_cp, " ", " ", \
          "      товары (купля / продажа)"_cp)
// clang-format on

TORV_TEXT_TABLE(AgencyTexts, TORV_AGENCY_TEXTS)
