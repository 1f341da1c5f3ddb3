#include "screens/edition.h"

#include "platform/cp866.h"
#include "toolkit/window.h"

namespace {

TEdition MakeFullEdition() {
    return TEdition{
        .Rules = FullEditionRules(),
        .Dialogs = FullDialogWords(),
        .Start = {},
        .Turn = {},
        .Summary = {},
        .LotTable = {},
        .Date = {},
        .Status = {},
        .Exchange = {},
        .Bank = {.TransferMinimum = "Минимальная сумма - 1 миллион монет."_cp,
                 .SendTo = "Пересылать деньги в г. "_cp,
                 .SendFrom = "Пересылать деньги из г. "_cp,
                 .TransferPrompt = " Какую сумму Вы хотели бы переслать ? "_cp,
                 .TransferredTo = "Деньги переведены на Ваш счет в г. "_cp,
                 .HelpX = 20,
                 .HelpWidth = 580,
                 .HelpColumnX = 330,
                 .HelpTransferX = 364,
                 .Help = {" ", " ", "      снять деньги со счета                     купить валюту"_cp, " ", " ",
                          "      положить деньги на счет                   продать валюту"_cp, " ", " ",
                          "      взять кредит                                  перевести деньги"_cp}},
        .Depot = {},
        .Trip = {},
        .City = {},
        .Agency = {},
        .Office = {.Slogans = {{
                       "Кто застрахован в ОМКА - улыбается чаще."_cp,
                       "В этой жизни никто не от чего не застрахован, кроме тех, кто застрахован в ОМКА"_cp,
                       "Кто застрахован в ОМКА - улыбается чаще."_cp,
                       "Когда все в порядке мы незримы. ОМКА приходит на помощь в трудную минуту."_cp,
                       "ОМКА - надежные гарантии при самых низких тарифах."_cp,
                       "Страховой полис ОМКА действует по всей планете."_cp,
                       "Филиалы ОМКА Вы найдете во всех регионах России."_cp,
                   }},
                   .BankSlogans = {{
                       "Politeness, promptness of service, professionalism - all these features make the working "
                       "style of our bank.",
                       "Do you want to become a customer of our bank? This is a good choice. You will have to deal "
                       "with professionals.",
                       "Our bank guarantees you a polite and skillful service.",
                       "Our stability is your wealth.",
                       "Account with our bank opens new financial possibilities for you!",
                       "Our bank will give you cheap, convenient and simple bank service.",
                       "Our constant care is the growth of your financial possibilities.",
                       "Opening account with our bank, you open the door in a wonderful world of new financial "
                       "possibilities!",
                       "Our stability guarantees your prosperity.",
                       "Deposit in our bank is a confidence in the future.",
                       "Keep your money in our bank. It is convenient and profitable!",
                       "We offer you not only money. We help to find the right solution.",
                       "Deposit in our bank is a defence against inflation.",
                       "Deposit in our bank is a care of the future.",
                       "Are you a customer of our bank? Your problems are our care!",
                       "The highest interest rates on deposits - in our bank!",
                       "Are you a customer of our bank? You have the reliable future!",
                       "The capital of our bank is the safety of our deposit.",
                       "We will make your money work for you!",
                       "We will help you to face economic storms!",
                       "Our bank is your partner in the whole world!",
                       "Our bank is in contact with you and the whole of the world!",
                   }},
                   .BankAdvertEvery = 6},
        .Saves = {},
        .Street = {},
        .Guide = {},
    };
}

const TEdition* gEdition = nullptr;

}  // namespace

const TEdition& FullEdition() {
    static const TEdition full = MakeFullEdition();
    return full;
}

const TEdition& Edition() { return gEdition ? *gEdition : FullEdition(); }

void SetEdition(const TEdition& e) {
    gEdition = &e;
    SetEditionRules(e.Rules);
    SetDialogWords(e.Dialogs);
}
