#pragma once
// The exchange's words and sizes (screens/stock_screen.cpp), the full game's;
// the demo edition sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_EXCHANGE_TEXTS(TEXT, SIZE, LINES)                                                   \
    TEXT(Title, "Биржа"_cp)                                                                      \
    LINES(Help, " ", " ", "      покупка товаров"_cp, " ", " ", "      продажа товаров"_cp, " ", " ", \
          "      распродажа"_cp)                                                                 \
    /* Buying: the cash line over the offers, "Вы имеете 1234.50  наличных денег." */           \
    TEXT(CashHead, "Вы имеете "_cp)                                                              \
    TEXT(CashTail, "  наличных денег."_cp)                                                       \
    TEXT(NoOffers, "Нет предложений."_cp)                                                        \
    TEXT(OffersTitle, "Предлагается к продаже лоты"_cp)                                          \
    TEXT(BuyQuestion, " Вы покупаете этот лот?"_cp)                                              \
    TEXT(NoRoom, "Сожалеем, но на сегодня торги закончены."_cp)                                  \
    TEXT(NoDeal, "Сделка не состоялась."_cp)                                                     \
    /* Why a deal did not take place, on the line after the message: "Лот стоит 27340.00, а у    \
       Вас 1000.00 монет." */                                                                    \
    TEXT(PriceHead, "Лот стоит "_cp)                                                             \
    TEXT(PriceCash, ", а у Вас "_cp)                                                             \
    TEXT(PriceTail, " монет."_cp)                                                                \
    /* "У Вас уже 10 лотов - больше не увезти." */                                               \
    TEXT(FullHead, "У Вас уже "_cp)                                                              \
    TEXT(FullTail, " лотов - больше не увезти."_cp)                                              \
    TEXT(NoBuyerOfKind, "На бирже нет покупателей на этот товар."_cp)                            \
    TEXT(AllDeclined, "Вы отказались от всех предложений."_cp)                                   \
    /* Beside the buyer's price, when the buyers take only part of the lot: "Берут 274 из 295". */ \
    TEXT(TakenHead, "Берут "_cp)                                                                 \
    TEXT(TakenOf, " из "_cp)                                                                     \
    /* Selling and clearance. */                                                                 \
    TEXT(NoGoods, "У вас нет товара для продажи !"_cp)                                           \
    TEXT(TooManyLots, "На бирже Вы можете выставить не более 8 лотов !"_cp)                      \
    TEXT(NoBuyers, "Нет покупателей."_cp)                                                        \
    TEXT(WantedTitle, "На бирже имеются покупатели на лоты"_cp)                                  \
    TEXT(MineTitle, "Вы имеете лоты"_cp)                                                         \
    TEXT(SellQuestion, " Вы продаете эту партию ?"_cp)                                           \
    /* Each buyer's price asked about: "Вы хотите продать партию по 64.00 за шт.?" */           \
    TEXT(SaleHead, "Вы хотите продать партию по "_cp)                                            \
    TEXT(SaleTail, " за шт.?"_cp)                                                                \
    TEXT(NoMoreBuyers, " На бирже больше нет покупателей."_cp)                                   \
    TEXT(ClearanceTitle, "Распродажа Ваших товаров"_cp)                                          \
    TEXT(ClearQuestion, "Вы продаете эту партию за половину стоимости ?"_cp)                     \
    /* The exchange information of the city information window. */                              \
    TEXT(InfoTitle, "Биржевая информация"_cp)                                                    \
    LINES(InfoLines, "Вы хотите получить информацию о предлагаемых лотах,"_cp,                    \
          "или о лотах, на которые есть покупатели ?"_cp)                                        \
    TEXT(OfferedTitle, "Имеются лоты"_cp)                                                        \
    TEXT(WantedListTitle, "Требуются лоты"_cp)                                                   \
    SIZE(ListHeight, 190) /* of the windows of the two lists */                                 \
    /* The hall's quotation board: its heads, and a price no lot gives. */                       \
    TEXT(BoardGoods, "ТОВАР"_cp)                                                                 \
    TEXT(BoardOffered, "ПРОДАЮТ"_cp)                                                             \
    TEXT(BoardWanted, "ПОКУПАЮТ"_cp)                                                             \
    TEXT(BoardNone, "нет"_cp)
// clang-format on

TORV_TEXT_TABLE(ExchangeTexts, TORV_EXCHANGE_TEXTS)
