#include "screens/edition.h"

#include "platform/cp866.h"
#include "toolkit/window.h"

namespace {

TEdition MakeFullEdition() {
    return TEdition{
        .Rules = FullEditionRules(),
        .Dialogs = FullDialogWords(),
        .Start = {.NoDisplay = "Для работы программы требуется EGA адаптер с 256 Кб памяти...",
                  .CheckFreeMemory = true,
                  .CommIntro = true,
                  .PlayerName = "",
                  .GreetingEnd = "",
                  .Greeting = {" ", "  Вы неожиданно получили наследство 100000"_cp,
                               "монет. Теперь Вы можете занятся бизнесом в"_cp,
                               "сфере оптовой торговли. Ваша задача - сделать"_cp, "себе состояние."_cp, " ",
                               "               Желаем вам успеха!."_cp},
                  .Congratulation = {" ", "    Для Вас нет секретов в оптовом бизнесе,Вы заработали"_cp,
                                     "    необходимый капитал для организации собственного дела,"_cp,
                                     "    например сети магазинов в игре"_cp, " ", "             \"Купцовия\" !"_cp}},
        .Report = {.AdvertHead = "  Принимаются заказы на размещение рекламы. т. "_cp,
                   .AdvertTail = " "},
        .LotTable = {},
        .Lots = {.None = "У вас нет лотов"_cp, .Title = "Ваши лоты"_cp, .Help = "      Ваши лоты"_cp, .Legend = "Лоты"_cp},
        .Exchange = {},
        .Bank = {},
        .Depot = {.InfoWidth = 450,
                  .HelpWidth = 350,
                  .CapacityX = 50,
                  .InsuranceX = 50,
                  .FreeSpace = "Склад имеет свободного места на "_cp,
                  .Places = " мест."_cp,
                  .InfoFee = "Стоимость хранения "_cp,
                  .Fee = "Стоимость хранения "_cp,
                  .FeeTail = " за 1 ед."_cp,
                  .Goods = "В нем Вы имеете следующие товары:"_cp,
                  .NoGoods = "В этом складе не хранятся Ваши товары.."_cp,
                  .Empty = "На складе нет ваших товаров."_cp,
                  .TakeTitle = "Возьмите товар со склада"_cp,
                  .NoCashForFee = "У вас мало наличных денег для оплаты хранения."_cp,
                  .NoInsuranceFee = "У Вас нет 5000 монет для начального взноса."_cp,
                  .Insured = "Товары застрахованы. Выплачен начальный взнос - 5000 монет."_cp},
        .Trip = {.InsuranceX = 50,
                 .Here = "   Вы находитесь в этом городе."_cp,
                 .Welcome = "Добро пожаловать в г. "_cp,
                 .Greeting = "     Мы рады приветствовать Вас в г. "_cp,
                 .Costs = "Ваши затраты на переезд:"_cp,
                 .Fare = " проезд              - "_cp,
                 .Baggage = " провоз багажа       - "_cp,
                 .Lost = "      У Вас утерян не застрахованный товар"_cp,
                 .LostValue = "       стоимостью "_cp,
                 .AlreadyHere = "Вы и так находитесь в этом городе."_cp,
                 .NoMoney = "У вас недостаточно денег для переезда."_cp},
        .Office = {},
        .Saves = {.NoAccess = "Нет доступа к записанной игре.   "_cp,
                  .Altered = "Извините, системные данные в этом файле изменены...   "_cp,
                  .Saved = " Игра записана успешно."_cp,
                  .Restored = "Игра восстановлена успешно.   "_cp},
        .Street = {.CreditsHeight = 230,
                   .CreditsSave = PCXSave,
                   .ExitHelp = {" ", "      записать игру"_cp, " ", " ", "      загрузить игру"_cp, " ", " ",
                                "      напечатать отчет"_cp, " ", " ", "      закончить игру"_cp},
                   .Help = {" ", "      Информация о           Вкл/выкл.                Почта"_cp,
                            "       разработчиках          звук"_cp, " ",
                            "      Пойти влево по         Банк                     Рекламно-аналитическое"_cp,
                            "        улице                                          агенство"_cp, " ",
                            "      Пойти вправо по        Склад                    Биржа"_cp, "        улице"_cp, " ",
                            "      Информация о           Трансагентство           Выход из программы,"_cp,
                            "       Вашем состоянии                                 чтение и запись игры"_cp}},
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
