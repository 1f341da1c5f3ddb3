#pragma once
// The sponsor's words and the bank adverts' (screens/office_screen.cpp), the
// full game's; the demo edition sets its own where they differ.

#include "platform/cp866.h"
#include "screens/text_table.h"

// clang-format off
#define TORV_OFFICE_TEXTS(TEXT, SIZE, LINES)                                                     \
    /* The office: its title, the company's two lines and its slogans, shown */                 \
    /* in turn (slogan 1 first). */                                                              \
    TEXT(Title, "ОМКА"_cp)                                                                       \
    TEXT(About, "Акционерная страховая корпорация холдингового типа,"_cp)                        \
    TEXT(AboutMore, "объединяет более 1000 компаний в 200 городах мира."_cp)                     \
    LINES(Slogans,                                                                               \
          "Кто застрахован в ОМКА - улыбается чаще."_cp,                                         \
          "В этой жизни никто не от чего не застрахован, кроме тех, кто застрахован в ОМКА"_cp,  \
          "Кто застрахован в ОМКА - улыбается чаще."_cp,                                         \
          "Когда все в порядке мы незримы. ОМКА приходит на помощь в трудную минуту."_cp,        \
          "ОМКА - надежные гарантии при самых низких тарифах."_cp,                               \
          "Страховой полис ОМКА действует по всей планете."_cp,                                  \
          "Филиалы ОМКА Вы найдете во всех регионах России."_cp)                                 \
    /* The insurance payout notice, "Ваш товар утерян! По страховке выплачено */                \
    /* 1500 монет.". */                                                                          \
    TEXT(PayoutHead, "Ваш товар утерян! По страховке выплачено "_cp)                             \
    TEXT(PayoutTail, " монет."_cp)                                                               \
    /* The bank adverts, one every BankAdvertEvery showings of a bank's */                      \
    /* information, the slogans in turn. */                                                      \
    SIZE(BankAdvertEvery, 6)                                                                     \
    LINES(BankSlogans,                                                                           \
          "Politeness, promptness of service, professionalism - all these features make the working " \
          "style of our bank.",                                                                  \
          "Do you want to become a customer of our bank? This is a good choice. You will have to deal " \
          "with professionals.",                                                                 \
          "Our bank guarantees you a polite and skillful service.",                              \
          "Our stability is your wealth.",                                                       \
          "Account with our bank opens new financial possibilities for you!",                    \
          "Our bank will give you cheap, convenient and simple bank service.",                   \
          "Our constant care is the growth of your financial possibilities.",                    \
          "Opening account with our bank, you open the door in a wonderful world of new financial " \
          "possibilities!",                                                                      \
          "Our stability guarantees your prosperity.",                                           \
          "Deposit in our bank is a confidence in the future.",                                  \
          "Keep your money in our bank. It is convenient and profitable!",                       \
          "We offer you not only money. We help to find the right solution.",                    \
          "Deposit in our bank is a defence against inflation.",                                 \
          "Deposit in our bank is a care of the future.",                                        \
          "Are you a customer of our bank? Your problems are our care!",                         \
          "The highest interest rates on deposits - in our bank!",                               \
          "Are you a customer of our bank? You have the reliable future!",                       \
          "The capital of our bank is the safety of our deposit.",                               \
          "We will make your money work for you!",                                               \
          "We will help you to face economic storms!",                                           \
          "Our bank is your partner in the whole world!",                                        \
          "Our bank is in contact with you and the whole of the world!")                         \
    /* The post office's title of the cities' information, shown by the */                      \
    /* analytics agency's screen. */                                                             \
    TEXT(CityInfoTitle, "Информация о городах страны"_cp)
// clang-format on

TORV_TEXT_TABLE(OfficeTexts, TORV_OFFICE_TEXTS)
