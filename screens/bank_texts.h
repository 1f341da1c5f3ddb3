#pragma once
// The bank's words and sizes (screens/bank_screen.cpp, screens/bank_lines.cpp),
// the full game's; the demo edition sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_BANK_TEXTS(TEXT, SIZE, LINES)                                                       \
    TEXT(Title, "Банк"_cp)                                                                       \
    LINES(Help, " ", " ", "      снять деньги со счета                     купить валюту"_cp, " ", " ", \
          "      положить деньги на счет                   продать валюту"_cp, " ", " ",            \
          "      взять кредит                                  перевести деньги"_cp)                \
    /* The help window's left edge and width, the x of the icons of its second */               \
    /* column, and of the transfer's icon beside the last of them. */                            \
    SIZE(HelpX, 20)                                                                              \
    SIZE(HelpWidth, 580)                                                                         \
    SIZE(HelpColumnX, 330)                                                                       \
    SIZE(HelpTransferX, 364)                                                                     \
    /* The information window: "Процент за кредит 78.00.", "Был взят кредит в */                \
    /* 50000.00 монет.", "Дата погашения кредита - апрель 1993 года", "Курс валюты - */         \
    /* 1234.56", "Процент по счету 20.00.", "На счету 100000.00". */                            \
    TEXT(InfoTitle, "Информация о банке"_cp)                                                     \
    TEXT(CreditRate, "Процент за кредит "_cp)                                                    \
    TEXT(CreditRateTail, ".")                                                                    \
    TEXT(CreditTaken, "Был взят кредит в "_cp)                                                   \
    TEXT(CreditTakenTail, " монет."_cp)                                                          \
    TEXT(NoCredit, "Вы не пользуетесь кредитом.."_cp)                                            \
    TEXT(CreditDate, "Дата погашения кредита - "_cp)                                             \
    TEXT(CurrencyRate, "Курс валюты - "_cp)                                                      \
    TEXT(AccountRate, "Процент по счету "_cp)                                                    \
    TEXT(AccountRateTail, ".")                                                                   \
    TEXT(InAccount, "На счету "_cp)                                                              \
    TEXT(NoAccount, "Вы не имеете счета в нашем банке.."_cp)                                     \
    /* A credit: the offer, a refusal, and the letter of a credit granted, */                   \
    /* "  Вам предоставлен кредит в 50000 монет,", "  кредит, и проценты в */                  \
    /* размере 39000.00 монет.", its first line a welcome for a client with a deposit. */       \
    TEXT(CreditPrompt, "Мы можем предоставить Вам кредит не более "_cp)                          \
    TEXT(CreditRefused, "Сожалеем, но такой суммы банк Вам дать не может."_cp)                   \
    TEXT(Information, "Информация"_cp) /* the title of the bank's letters */                    \
    TEXT(Welcome, "    Мы рады помочь клиенту нашего банка!"_cp)                                 \
    TEXT(Granted, "  Вам предоставлен кредит в "_cp)                                             \
    TEXT(GrantedTail, " монет,"_cp)                                                              \
    TEXT(GrantedTerm, "  не позднее чем через 12 месяцев Вы должны вернуть"_cp)                  \
    TEXT(GrantedInterest, "  кредит, и проценты в размере "_cp)                                  \
    TEXT(GrantedInterestTail, " монет."_cp)                                                      \
    /* A credit running: its letter (titled in English, as the bank always */                   \
    /* titled it), " кредит взятый до - апрель 1993 года.", the early repayment. */             \
    TEXT(DebtTitle, "Information")                                                               \
    TEXT(Debt, " Для получения нового кредита Вы должны погасить"_cp)                            \
    TEXT(Due, " кредит взятый до - "_cp)                                                         \
    TEXT(DueTail, ".")                                                                           \
    TEXT(RepayQuestion, "Вы хотите досрочно погасить кредит ?"_cp)                               \
    TEXT(Repaid, "Вы погасили кредит в "_cp)                                                     \
    TEXT(InterestTaken, "Взыскан процент "_cp)                                                   \
    /* Deposits and withdrawals: "Вы положили на счет 30000". */                                \
    TEXT(DepositPrompt, "Какую сумму Вы хотели бы положить на счет ?"_cp)                        \
    TEXT(Deposited, "Вы положили на счет "_cp)                                                   \
    TEXT(NoSuchCash, "Сожалеем, но такой суммы у Вас нет."_cp)                                   \
    TEXT(WithdrawPrompt, "Какую сумму Вы хотели бы взять со счета ?"_cp)                         \
    TEXT(Withdrawn, "Вы взяли со счета "_cp)                                                     \
    TEXT(NoSuchDeposit, "Сожалеем, но такой суммы у Вас на счету нет."_cp)                       \
    TEXT(ZeroAmount, "\"Сумма \"0\" ?! Вы вероятно пошутили."_cp)                                \
    /* What only the full game has, in an edition that lacks it ("" in the full game). */      \
    TEXT(FullEditionOnly, "")                                                                    \
    /* Currency. */                                                                              \
    TEXT(BuyPrompt, "Какую сумму Вы хотели бы купить ?"_cp)                                      \
    TEXT(CannotSell, "Такую сумму мы не можем продать."_cp)                                      \
    TEXT(SellPrompt, "Какую сумму Вы хотели бы продать ?"_cp)                                    \
    TEXT(CannotBuy, "Такую сумму мы не можем купить."_cp)                                        \
    TEXT(NotEnough, "У Вас нет такой суммы."_cp)                                                 \
    /* Transfers: the window of the cities' coats of arms, its key wrapped at */                \
    /* CityKeyWidth characters; "Пересылать деньги в г. Пенза?"; the letter, */                 \
    /* "Взыскан коммисионный сбор 10000 монет.". */                                             \
    TEXT(TransferTitle, "Перевод денег"_cp)                                                      \
    TEXT(SendIntro, "Вы можете переслать деньги в любой город."_cp)                              \
    TEXT(FetchIntro, "Вы можете получить деньги со счета в любом городе."_cp)                    \
    TEXT(TransferMinimum, "Минимальная сумма - 1 миллион монет."_cp)                             \
    TEXT(Commission, "Коммисионный сбор - 0.5% от суммы."_cp)                                    \
    TEXT(CityKey, "Города слева направо:"_cp)                                                    \
    SIZE(CityKeyWidth, 66)                                                                       \
    TEXT(SameCity, "Ваши деньги находятся в этом городе."_cp)                                    \
    TEXT(NoMillion, "У Вас нет 1 млн. на счету."_cp)                                             \
    TEXT(SendTo, "Пересылать деньги в г. "_cp)                                                   \
    TEXT(SendFrom, "Пересылать деньги из г. "_cp)                                                \
    TEXT(TransferQuestionTail, "?")                                                              \
    TEXT(TransferPrompt, " Какую сумму Вы хотели бы переслать ? "_cp)                            \
    TEXT(NoSuchTransfer, "У Вас нет такой суммы на счету."_cp)                                   \
    TEXT(TransferredTo, "Деньги переведены на Ваш счет в г. "_cp)                                \
    TEXT(TransferredHere, "Деньги переведены на Ваш счет в нашем банке"_cp)                      \
    TEXT(Fee, "Взыскан коммисионный сбор "_cp)                                                   \
    TEXT(FeeTail, " монет."_cp)                                                                  \
    /* Why the bank refused, on the line after its answer: "Банк дает кредит не более 100000   \
       монет.", "Наличных у Вас 1000.00 монет.", "На счету 5000.00 монет.", "10 ед. валюты      \
       стоят 12345.60 монет.", "У Вас 5 ед. валюты." */                                         \
    TEXT(NothingTyped, "Вы не набрали сумму."_cp)                                                \
    TEXT(TooLong, "В таком числе слишком много цифр."_cp)                                       \
    TEXT(NotPositive, "Сумма должна быть больше нуля."_cp)                                       \
    TEXT(LimitHead, "Банк дает кредит не более "_cp)                                             \
    TEXT(LimitTail, " монет."_cp)                                                                \
    TEXT(CashHead, "Наличных у Вас "_cp)                                                         \
    TEXT(CashTail, " монет."_cp)                                                                 \
    TEXT(NoDepositHere, "В нашем банке у Вас нет счета."_cp)                                     \
    TEXT(DepositHead, "На счету "_cp)                                                            \
    TEXT(DepositTail, " монет."_cp)                                                              \
    TEXT(UnitsCost, " ед. валюты стоят "_cp)                                                     \
    TEXT(UnitsCostTail, " монет."_cp)                                                            \
    TEXT(UnitsHeld, "У Вас "_cp)                                                                 \
    TEXT(UnitsHeldTail, " ед. валюты."_cp)                                                       \
    /* A currency deal done, in the bank's title bar: "Куплено 3 ед. валюты за 8697.00 монет." */ \
    TEXT(Bought, "Куплено "_cp)                                                                  \
    TEXT(Sold, "Продано "_cp)                                                                    \
    TEXT(DealUnits, " ед. валюты за "_cp)                                                        \
    TEXT(DealTail, " монет."_cp)
// clang-format on

TORV_TEXT_TABLE(BankTexts, TORV_BANK_TEXTS)
