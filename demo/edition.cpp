// The demo edition's record and start.
#include "demo/edition.h"

#include <iterator>

#include "demo/demo_rec.h"
#include "platform/cp866.h"
#include "toolkit/emul.h"
#include "toolkit/window.h"

namespace demo {

namespace {

// Builds the demo's edition record and puts the demo's parts in place. MakeDemoEdition starts from
// a copy of the full edition's record and overwrites what differs: rules, wording, layout figures
// and guide pages. A field not assigned here keeps the full edition's value, so a new field there
// reaches the demo by itself. Edition() holds the one finished record; Start() passes it to
// SetEdition, then installs the demo's bank counter and registers the recorded play. Some fields
// steer the game and not just its words: RunTurn asks for StillMarkets before it works out a week.
TEdition MakeDemoEdition() {
    TEdition e = FullEdition();

    // This and the section names below are references into e, so each assignment lands in the
    // record that is returned. A plain auto would fill a separate copy and the change would be
    // lost.
    auto& start = e.Start;
    // From an array of its own: GCC 12 misreads a long initializer list of
    // strings as an overflow (-Wstringop-overflow).
    static const char* const kKeys[] = {
        "Torvel help",
        "",
        " TORV.EXE [/COM1|/COM2|/PS2] [/R=N] [/M=modelfile] [savegame]",
        "",
        " /COM1 - \"мышь\" на COM1:",
        " /COM2 - \"мышь\" на COM2:",
        " /PS2  - PS/2 \"мышь\"",
        " /R=N  - Запуск ГСЧ с числа N",
        " /M=modelfile - Использовать модель из файла TASK\\modelfile",
        " /L=RU|EN - Язык игры: русский или английский",
        " savegame - Загрузить записанную игру из файла SAVE\\savegame",
        "",
    };
    // The copied list is replaced whole, not added to. The length comes from the array itself, so
    // a key line can be added or removed above without a count to keep.
    e.Rules.KeyList.assign(std::begin(kKeys), std::end(kKeys));
    start.NoDisplay = "Для запуска программы нужен EGA или VGA дисплей с 256 Кб памяти...";
    start.CheckFreeMemory = false;
    start.CommIntro = false;
    // The same constant that StartDemoPlayback opens, so the name in the rules and the file played
    // cannot drift apart.
    e.Rules.RecordedInput = kDemoRecFile;
    start.PlayerName = "Копилов Р.Д."_cp;
    // AnnounceHandOver shows this when the recording runs out or the visitor clicks, but only if
    // the main window is open by then.
    start.HandOver = "  Запись окончена. Дальше играете Вы сами!"_cp;
    start.GreetingEnd = "!";
    // The 100000 and the 500 are written into the text, not taken from InitSumMoney or CostLife; a
    // change to those constants has to be repeated here.
    start.Greeting = {" ",
                      "  Вы неожиданно получили наследство в 100000"_cp,
                      "монет. Теперь вы можете самостоятельно заняться"_cp,
                      "бизнесом в сфере оптовой торговли. Ваша задача -"_cp,
                      "сколотить себе состояние. Ваши расходы на"_cp,
                      "проживание составляют 500 монет."_cp,
                      "                        Желаем Вам успеха !"_cp};
    // NextLevel reports this news whenever level 4 is reached from another level, so a player who
    // drops back and climbs again can meet it more than once.
    e.Turn.Congratulation = {" ",
                             "      Для Вас нет секретов в оптовом бизнесе,"_cp,
                             "    Вы заработали  необходимый  капитал  для"_cp,
                             "    организации собственного дела, например"_cp,
                             "    сети магазинов в игре"_cp,
                             " ",
                             "             \"Купцовия\" !"_cp};

    // With this set RunTurn uses an empty Settlement and does not call Country->Analysis(). The
    // calendar, the level, the living cost, the history and the debt countdown still run each
    // week.
    e.Rules.StillMarkets = true;
    e.Rules.SaveCities = false;
    e.Date.YearWord = "-го года"_cp;
    e.Summary.UnderFinalDate = {" "};
    // Takes the value FinalCurrency has at this moment. If the demo ever gets a FinalCurrency of
    // its own, it must be assigned before this line.
    e.Summary.ExitCurrency = e.Summary.FinalCurrency;  // spelt as in the final report
    e.Turn.AdvertHead = "     Принимаются заказы на размещение рекламы. т. "_cp;
    e.Turn.AdvertTail = "      ";
    e.Dialogs.NumberEntryTitle = "Введите число с клавиатуры"_cp;
    e.Dialogs.QuestWidth = 400;

    // Lots are called goods; the head has a narrower quantity and a wider
    // total.
    auto& table = e.LotTable;
    table.Head = {"┌──────────────┬────────┬───────┬─────────────┐"_cp,
                  "│ Наименование │Цена ед │Кол-во │ Общая сумма │"_cp,
                  "└──────────────┴────────┴───────┴─────────────┘"_cp};
    // Volume and Total are the inner widths of the head's third and fourth columns: " Общая сумма
    // " is 1+5+1+5+1 = 13 characters, as many as the strokes above it. Change a width and the
    // three head lines together, or the rows no longer meet the frame.
    table.Volume = 7;
    table.Total = 13;
    auto& status = e.Status;
    status.NoLots = "У вас нет товаров"_cp;
    status.LotsTitle = "Ваши товары"_cp;
    status.Help[2] = "      Ваши товары"_cp;
    status.LotsCurve = "Товар"_cp;

    auto& stock = e.Exchange;
    stock.InfoTitle = " Биржевая информация "_cp;
    stock.CashTail = " наличных денег "_cp;
    stock.SaleTail = " за шт. ?"_cp;
    stock.NoBuyers = "Нет покупателей"_cp;
    stock.SellQuestion = "   Вы продаете эту партию ?"_cp;
    stock.NoMoreBuyers = "На бирже больше нет покупателей."_cp;
    stock.ClearQuestion = "Вы продаете эту партию за половину цены ?"_cp;
    stock.ListHeight = 180;

    auto& bank = e.Bank;
    // The loan's letter: "зту" is the letter's own misprint of "эту", kept
    // as it stands.
    bank.GrantedTerm = "  через 12 месяцев Вы должны возвратить зту"_cp;
    // CreditLines sets this as a line of its own; the next one is GrantedInterest, the
    // CreditInterest figure and GrantedInterestTail joined. The space that ends the first piece
    // and the one that starts the tail keep the figure apart from the words.
    bank.GrantedInterest = "  сумму, и проценты в размере "_cp;
    bank.GrantedInterestTail = " монет,"_cp;
    // The demo counter answers deposit, withdrawal, buying and selling currency with this one
    // line, and moves no money.
    bank.FullEditionOnly = "  Счета и валюта есть только в полной версии игры."_cp;
    bank.NoCredit = "Вы не пользуетесь кредитом."_cp;
    bank.CreditDate = "Дата погашения кредита-"_cp;
    bank.AccountRate = "Процент по счету  "_cp;
    bank.NoAccount = "Вы не имеете счета в нашем банке."_cp;
    bank.TransferMinimum = "Минимальная сумма - 1 млн."_cp;
    bank.SendTo = "Пересылать деньги в г."_cp;
    bank.SendFrom = "Пересылать деньги из г."_cp;
    bank.TransferPrompt = " Какую сумму Вы хотели бы переслать "_cp;
    bank.TransferredTo = "Деньги переведены на Ваш счет в г."_cp;
    bank.HelpX = 50;
    bank.HelpWidth = 480;
    bank.HelpColumnX = 250;
    bank.HelpTransferX = 284;
    // Spaces make the columns: 6+21+9 and 6+23+7 both come to 36, where the two currency labels
    // start. A reworded left label needs its padding adjusted by the same number of characters.
    bank.Help = {" ",
                 " ",
                 "      снять деньги со счета         купить валюту"_cp,
                 " ",
                 " ",
                 "      положить деньги на счет       продать валюту"_cp,
                 " ",
                 "                                        перевести деньги"_cp,
                 "      взять кредит                      со счета на счет"_cp};

    auto& depot = e.Depot;
    depot.InfoWidth = 405;
    depot.HelpWidth = 300;
    depot.TooLargeX = 150;
    depot.InsureX = 100;
    depot.FreeSpace = " Склад имеет свободного места на "_cp;
    depot.Places = " мест. "_cp;
    depot.InfoFee = "      Стоимость хранения "_cp;
    depot.Fee = " Стоимость хранения "_cp;
    depot.FeeTail = " за 1 ед. "_cp;
    depot.Goods = "В нем Вы имеете следующие товары"_cp;
    depot.NoGoods = "В этом складе не хранятся Ваши товары."_cp;
    depot.Empty = "На складе нет ваших товаров"_cp;
    depot.TakeTitle = "Возьмите товар со склада "_cp;
    depot.NoCashForFee = "У вас мало наличных денег для оплаты хранения"_cp;
    // The 5000 is part of the wording both here and in Insured below, so the two texts have to
    // change together.
    depot.NoInsuranceFee = "У Вас нет 5000 для начального взноса."_cp;
    depot.Insured = "Товары застрахованы. Выплачен начальный взнос - 5000."_cp;

    auto& trip = e.Trip;
    trip.InsureX = 100;
    trip.Here = "    Вы находитесь в этом городе"_cp;
    trip.Welcome = "Добро пожаловать в г."_cp;
    trip.Greeting = "     Мы рады приветствовать Вас в г."_cp;
    trip.Costs = "Ваши затраты на переезд :"_cp;
    // Padded to the length of the baggage label, 15 characters before the dash in both, so the two
    // figures stand under each other.
    trip.Fare = " проезд        - "_cp;
    trip.Baggage = " провоз багажа - "_cp;
    trip.Lost = "       У Вас утерян не застрахованный товар"_cp;
    trip.LostValue = "          стоимостью "_cp;
    trip.AlreadyHere = "Вы и так находитесь в этом городе"_cp;
    trip.NoMoney = "У вас недостаточно денег для переезда"_cp;

    e.Agency.PostTitle = " Информация о городах страны "_cp;

    // The sponsor's own spelling of its first and third slogans, and the
    // bank adverts in Russian, on every third display of a bank.
    auto& office = e.Office;
    // Slogans are replaced by position; the second one, index 1, stays as the full edition has it.
    office.Slogans[0] = "Кто застрахован в ОМКА - тот улыбается чаще."_cp;
    office.Slogans[2] = "Кто застрахован в ОМКА тот улыбается чаще."_cp;
    office.BankSlogans = {
        "Вежливость, быстрота обслуживания, профессионализм - это стиль работы нашего банка."_cp,
        "Вы хотите стать клиентом нашего банка? Это хороший выбор. Вы будете иметь дело с профессионалами."_cp,
        "Наш банк - это гарантия вежливого и профессионального обслуживания."_cp,
        "Наша стабильность - это Ваше богатство."_cp,
        "Счет в нашем банке - это новые финансовые возможности!"_cp,
        "Наш банк - это недорогое, удобное и простое банковское обслуживание!"_cp,
        "Наша постоянная забота - рост Ваших финансовых возможностей."_cp,
        "Открывая счет в нашем банке, Вы открываете дверь в чудесный мир новых финансовых возможностей!"_cp,
        "Наша стабильность - это гарантия Вашего благосостояния."_cp,
        "Вклад в нашем банке - это уверенность в завтрашнем дне."_cp,
        "Храните деньги в нашем банке. Это удобно и выгодно!"_cp,
        "Мы предлагаем не только деньги. Мы помогаем найти правильное решение."_cp,
        "Вклад в нашем банке - это защита от инфляции."_cp,
        "Вклад в нашем банке - это забота о будущем."_cp,
        "Вы клиент нашего банка? Ваши проблемы - это наша забота !"_cp,
        "Самые высокие проценты по вкладам - в нашем банке !"_cp,
        "Вы клиент нашего банка? У Вас надежное будущее !"_cp,
        "Капитал нашего банка - это надежность Вашего вклада."_cp,
        "Мы заставим Ваши деньги работать на Вас !"_cp,
        "Мы поможем Вам выдержать экономические бури !"_cp,
        "Наш банк - Ваш партнер во всем мире !"_cp,
        "Наш банк - в контакте с Вами и со всем миром !"_cp,
    };
    office.BankAdvertEvery = 3;

    auto& saves = e.Saves;
    saves.NoAccess = "  Нет доступа к записанной игре."_cp;
    saves.Altered = "  Извините, системные данные в этом файле изменены."_cp;
    saves.Saved = " Игра записана успешно"_cp;
    saves.Restored = "  Игра восстановлена успешно"_cp;

    auto& street = e.Street;
    street.CreditsHeight = 220;
    street.CreditsSave = TwoPageSave;
    // The labels stand at indexes 1, 4, 7 and 10, three rows apart, with blank rows between.
    // Dropping a blank row would move every label below it.
    street.ExitHelp = {" ", "      записать игру на диск"_cp, " ", " ", "      считать игру с диска"_cp, " ",
                       " ", "      напечатать отчет"_cp,      " ", " ", "      закончить игру"_cp};
    // Each string is one row across all three columns, so a label of two lines is split over two
    // strings. The second column starts after 29 characters, as in 6+11+12 for the row with the
    // bank.
    street.Help = {" ",
                   "      информация о           включить/выключить       Почта"_cp,
                   "       разработчиках          звук"_cp,
                   " ",
                   "      пойти влево            Банк                     Рекламно-аналитическое"_cp,
                   "        по улице                                      агенство"_cp,
                   " ",
                   "      пойти вправо           Склад                    Биржа"_cp,
                   "        по улице"_cp,
                   " ",
                   "      информация о           Трансагентство           выход из программы,"_cp,
                   "      Вашем состоянии                                 чтение, запись игры"_cp};

    auto& guide = e.Guide;
    // True only while StillMarkets is set above; the same goes for the note on warehouse disasters
    // below.
    guide.ExchangeNote =
        "В демонстрационной версии цены на биржах стоят на месте и новые лоты не "
        "появляются: на бирже остается то, что Вы не купили и не продали.";
    guide.DepotDisasters = "В демонстрационной версии стихийных бедствий на складах не бывает.";
    guide.BankTitle = "Банк: кредит";
    // The sum comes from the constant BorrowCredit pays out, so the guide follows a change of it.
    // The cast gives whole coins, since to_string on a floating value would add six decimals.
    guide.Bank = {"В демонстрационной версии банк дает кредит в " + std::to_string(static_cast<long long>(Credit)) +
                  " монет сразу, без вопросов, сколько раз ни попросите. Счета, валюта и переводы денег "
                  "между городами есть только в полной версии игры."};
    // The sizes the demo's English changes, beside the full game's, by the
    // entry's name: e.LanguageSizes["EN"]["Bank.HelpWidth"] = 520;
    return e;
}

}  // namespace

const TEdition& Edition() {
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // whoever holds it. Later calls return the same record.
    static const TEdition record = MakeDemoEdition();
    return record;
}

void Start() {
    // Inside this namespace Edition() means the demo's own record. The playback code lies outside
    // it and reads its texts through the global Edition(), so the record is set before the
    // playback is registered.
    SetEdition(Edition());
    UseDemoBank();
    // Only registers the function: DEMO.REC is opened when StartDemoPlayback is called, and if it
    // is missing or holds no records, no banner is shown and no recorded source is set.
    SetEmulStart(StartDemoPlayback);
}

}  // namespace demo
