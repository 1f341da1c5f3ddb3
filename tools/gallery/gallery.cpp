// The window gallery: opens, headless, one window of each kind the game uses
// (icon bar, message box, question, name and number entry, a menu over a lot
// table, a list, line and bar charts, a ticker, a help window, scrolled text),
// then the game's scenes in the windows that show them, and writes each screen
// as a PNG into the output folder.
//
//   gallery [output folder] [game folder]
//
// The output folder is used as a scratch game folder: the resource map and
// the pictures are copied into it first.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "toolkit/proc.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/rwlib.h"
#include "toolkit/textshow.h"
#include "toolkit/toolkit.h"
#include "toolkit/ubmp.h"
#include "toolkit/window.h"
#include "toolkit/window_stack.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> written;
int missing = 0;

// The screenshot just written (screenNNN.png) becomes name.png.
void Keep(const std::string& name) {
    for (const auto& e : fs::directory_iterator(".")) {
        const std::string f = e.path().filename().string();
        if (f.rfind("screen", 0) == 0 && e.path().extension() == ".png") {
            fs::rename(e.path(), name + ".png");
            written.push_back(name + ".png");
            return;
        }
    }
    std::cerr << "gallery: no screenshot for " << name << "\n";
    ++missing;
}

void Shot(const std::string& name) {
    gr::SaveScreenshot();
    Keep(name);
}

// Input for the next dialog, in the /PLAY format.
struct Script {
    std::string text = "X Y Event Pause Key\n";
    Script& Rec(int x, int y, int ev, int key = 0) {
        text += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(ev) + " 0";
        if (key) text += " " + std::to_string(key);
        text += "\n";
        return *this;
    }
    Script& Move(int x, int y) { return Rec(x, y, gr::evMouseMove); }
    Script& Click(int x, int y) { return Rec(x, y, gr::evLMouseDown).Rec(-1, -1, gr::evLMouseUp); }
    Script& Key(int code) { return Rec(-1, -1, gr::evKeyDown, code); }
    Script& Type(const std::string& s) {
        for (unsigned char c : s) Key(c);
        return *this;
    }
    Script& Shot() { return Rec(-1, -1, 1000); }
    void Play() { gr::testing::LoadScript(text); }
};
constexpr int kEsc = 0x011B, kEnter = 7181;

using gr::Rect;

uint16_t Std(const std::string& key, WinTypeSet set, Rect r, const std::string& title, uint8_t save = PCXSave) {
    const uint16_t n = NewWindow(key, set, uint16_t(r.left), uint16_t(r.top), uint16_t(r.width()), uint16_t(r.height()), title, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop], Ocean[ActTitle],
                     Ocean[TitleText], "", EmptyProc, save);
    CurrentWindow()->IconSet = key.substr(0, 1);
    return n;
}

void Lines(std::initializer_list<std::string> lines) { SetWindowText(CurrentWindow(), lines); }

// The main window as the start-up makes it, over the street.
void MainWindow() {
    using layout::kMain;
    CreateWindow(&MAIN(), WinSet({EMPTY_SPACE, SYSTEM_MENU}), uint16_t(kMain.left), uint16_t(kMain.top), uint16_t(kMain.width()),
                 uint16_t(kMain.height()),
                 "ИГРА \"ТОРВЕЛ\". Серия \"Фартовия\""_cp, hDefaultFont(), 0, 0x808000, 0x804000, 0xFFFFFF, "",
                 EmptyProc, PCXSave);
    for (int i = 1; i <= 13; ++i) MAIN().UsMenu[i] = uint16_t(i);
    MAIN().IconSet = "1";
    CurrentWindow() = &MAIN();
    DrawWindow(&MAIN());
    pcxFileDisplay("street_5.pcx", layout::kStreetPicture.x, layout::kStreetPicture.y, 0, 0);
}

std::string Money(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    return b;
}

// A lot's display line as the game writes it: name, unit price, volume, total,
// in the columns of the header when the box stands where the game puts it.
constexpr int kLotX = layout::kLotRowsX, kLotWid = layout::kLotRowsWidth, kLotHei = layout::kLotRowsHeight;
std::string LotLine(const std::string& name, double volume, double cost) {
    std::string n = name;
    while (n.size() < 13) n += ' ';
    char p[16], v[16], t[16];
    std::snprintf(p, sizeof p, "%8ld", std::lround(cost / volume));
    std::snprintf(v, sizeof v, "%8ld", std::lround(volume));
    std::snprintf(t, sizeof t, "%12ld", std::lround(cost));
    const std::string bar = "│"_cp;
    return n + bar + p + bar + v + bar + t;
}

void Gallery() {
    MainWindow();
    Std("a", WinSet({}), layout::kGreeting, "");
    Lines({"    Поздравляем Вас, Иван"_cp, " ", "  Вы неожиданно получили наследство 100000"_cp,
           "монет. Теперь Вы можете занятся бизнесом в"_cp, "сфере оптовой торговли. Ваша задача - сделать"_cp,
           "себе состояние."_cp, " ", "               Желаем вам успеха!."_cp});
    DrawCurrentWindow();
    Shot("01_main_icons_text");
    DeleteWindow();

    Script().Shot().Key(kEsc).Play();
    MessageStr(layout::kMsgLong.x, layout::kMsgLong.y, "Сожалеем, но на сегодня торги закончены."_cp);
    Keep("02_message");

    const gr::Point yes = wm::QuestYes(layout::kQuestHigh);
    Script().Move(yes.x, yes.y).Shot().Click(yes.x, yes.y).Play();
    Quest(&Ocean, layout::kQuestHigh.x, layout::kQuestHigh.y, "   Вы покупаете эту партию за 60000 монет ?"_cp);
    Keep("03_question");

    std::string s = "150";
    Script().Type("0").Shot().Key(kEnter).Play();
    SelectNum(150, 70, "Сумма вклада "_cp, s);
    Keep("04_number");

    Script().Type("Иван Петров"_cp).Shot().Key(kEnter).Play();
    SelectName(layout::kNameEntry.x, layout::kNameEntry.y, "Ваше имя "_cp, s);
    Keep("05_name");

    // The exchange: its window, then the offers over it.
    Std("stock", WinSet({SYSTEM_MENU}), layout::kBuilding, " Биржа города Москва "_cp);
    for (int i = 1; i <= 4; ++i) CurrentWindow()->UsMenu[i] = uint16_t(i);
    DrawCurrentWindow();
    pcxFileDisplay("stock.pcx", layout::kBuildingScene.x, layout::kBuildingScene.y, 0, 0);
    strArr rows{LotLine("Сахар"_cp, 1000, 1500000), LotLine("Компьютеры"_cp, 20, 1200000),
                LotLine("Водка"_cp, 5000, 750000), LotLine("Бензин"_cp, 30000, 2400000),
                LotLine("Телевизоры"_cp, 150, 900000)};
    Std("lotin", WinSet({}), layout::kOffers, "Предлагается к продаже лоты"_cp);
    Lines({"Вы имеете "_cp + Money(100000) + "  наличных денег."_cp,
           "┌──────────────┬────────┬────────┬────────────┐"_cp, "│ Наименование │Цена ед.│ Кол-во │ Общая сумма│"_cp,
           "└──────────────┴────────┴────────┴────────────┘"_cp});
    DrawCurrentWindow();
    {
        WinPtr w = CurrentWindow();
        // The mouse on the middle of line 2.
        const gr::Point row = wm::MenuRow({w->X, w->Y}, false, {kLotX, layout::kLotRowsBelowText}, kLotWid, 2);
        Script().Move(row.x, row.y).Shot().Key(kEsc).Play();
        Menu(&Ocean, kLotX, layout::kLotRowsBelowText, kLotWid, kLotHei, rows.size(), &rows);
        Keep("06_menu_lot_table");
    }
    DeleteWindow();

    // A list of the player's lots beside the exchange.
    Std("lots", WinSet({}), layout::Place(230, 80, layout::kLotsWidth, 150), "Ваши лоты"_cp);
    Lines({"┌──────────────┬────────┬────────┬────────────┐"_cp, "│ Наименование │Цена ед.│ Кол-во │ Общая сумма│"_cp,
           "└──────────────┴────────┴────────┴────────────┘"_cp});
    DrawCurrentWindow();
    strArr mine{LotLine("Кофе"_cp, 800, 640000), LotLine("Сигареты"_cp, 2000, 300000)};
    List(&Ocean, kLotX, layout::kLotRowsBelowHead, kLotWid, kLotHei, mine.size(), &mine);
    Shot("07_list");
    DeleteWindow();

    // Help of the exchange.
    Script().Shot().Key(kEsc).Play();
    HelpWindow("info", layout::kHelp.left, layout::kHelp.top, layout::kHelp.width(), layout::kHelp.height(),
               {" ", " ", "      покупка товаров"_cp, " ", " ", "      продажа товаров"_cp, " ", " ",
                "      распродажа"_cp},
               HelpColumn("s", 1, 3));
    Keep("08_help");
    DeleteWindow();

    // The history chart.
    Std("graph", WinSet({}), layout::kHistoryChart, "Ваше состояние за прошедшее время"_cp);
    DrawCurrentWindow();
    {
        WinPtr w = CurrentWindow();
        gr::Handle dc = w->DCR;
        gr::SetBkMode(dc, gr::Transparent);
        gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
        gr::SetTextColor(dc, kWhite); gr::OutTextXY(dc, 5, 5, "Наличность"_cp);
        gr::SetTextColor(dc, kYellow); gr::OutTextXY(dc, 5, 15, "Долг банку"_cp);
        gr::SetTextColor(dc, kBlue); gr::OutTextXY(dc, 5, 25, "Лоты"_cp);
        gr::SetTextColor(dc, kGreen); gr::OutTextXY(dc, 158, 5, "Прибыль"_cp);
        gr::SetTextColor(dc, kRed); gr::OutTextXY(dc, 158, 15, "Убытки"_cp);
        arr F, C, Lt, P;
        for (int i = 1; i <= 100; ++i) {
            F[i] = 100000 + 60000 * std::sin(i / 9.0) + 1500 * i;
            C[i] = i > 30 && i < 70 ? 100000 : 0;
            Lt[i] = i % 20 < 10 ? 40000 + 500 * i : 0;
            P[i] = F[i] - C[i] - 100000;
        }
        double max = 0;
        for (int i = 1; i <= 100; ++i)
            max = std::max({max, F[i], C[i], Lt[i], std::fabs(P[i])});
        max *= 1.1;
        const Rect p = layout::kHistoryPlot;
        Graphics(&F, p.left, p.top, p.width(), p.height(), true, kWhite, kBlack, max);
        Graphics(&C, p.left, p.top - 1, p.width(), p.height(), false, kYellow, kBlack, max);
        Graphics(&Lt, p.left, p.top - 2, p.width(), p.height(), false, kBlue, kBlack, max);
        AbsGraphics(&P, p.left, p.top - 3, p.width(), p.height(), false, kGreen, kRed, kBlack, max);
    }
    Shot("09_line_chart");
    DeleteWindow();

    // The agency's bar chart of credit rates.
    // The agency as high as for its thirteen goods, where the game puts it
    // (at the top, where its face is drawn).
    strArr goods{"Сахар"_cp, "Компьютеры"_cp, "Водка"_cp, "Бензин"_cp, "Телевизоры"_cp, "Кофе"_cp,
                 "Сигареты"_cp, "Сталь"_cp, "Лес"_cp, "Нефть"_cp, "Зерно"_cp, "Мебель"_cp, "Обувь"_cp};
    const int kinds = static_cast<int>(goods.size());
    const Rect agency = layout::Place(layout::kAgencyX, layout::AgencyWindowY(kinds), layout::kAgencyWidth,
                                      layout::AgencyWindowHeight(kinds));
    Std("compute", WinSet({SYSTEM_MENU}), agency, "Процентные ставки по кредитам"_cp,
        TwoPageSave);
    for (int i = 1; i <= 4; ++i) CurrentWindow()->UsMenu[i] = uint16_t(i);
    DrawCurrentWindow();
    {
        using layout::kAgencyChart;
        using layout::kAgencyCoatStep;
        const Rect list = layout::kAgencyGoods;
        List(&Ocean, list.left, list.top, list.width(), list.height(), goods.size(), &goods);
        gr::Handle dc = gr::CreateDC();
        for (int k = 1; k <= 6; ++k)
            PutBMP(dc, layout::kAgencyCoats.x + kAgencyCoatStep * (k - 1), layout::kAgencyCoats.y,
                   std::to_string(k) + ".bmp", true);
        gr::SetLineColor(dc, kYellow);
        const gr::Rect frame = layout::kAgencyCoatFrame;
        gr::Rectangle(dc, frame.left + kAgencyCoatStep * 2, frame.top, frame.right + kAgencyCoatStep * 2, frame.bottom);
        gr::Handle teal = gr::CreateSolidBrush(gr::RGB(0, 128, 128));
        gr::SelectObject(dc, teal);
        gr::Bar(dc, kAgencyChart.left, kAgencyChart.top, kAgencyChart.right, kAgencyChart.bottom);
        arr rates;
        const double r[] = {45, 120, 80, 64, 150, 31};
        for (int k = 1; k <= 6; ++k) rates[k] = r[k - 1];
        double max = 0;
        Gisto(&rates, 1, 6, kAgencyChart.left, layout::kAgencyBankBarsTop, 32, 100, 10, gr::RGB(127, 0, 0), kBlack, max);
        gr::SelectObject(dc, static_cast<gr::Handle>(CurrentWindow()->TitleFont));
        gr::SetBkMode(dc, gr::Transparent);
        gr::SetTextColor(dc, kWhite);
        gr::SetTextJustify(dc, gr::CenterText, gr::CenterText);
        for (int k = 1; k <= 6; ++k)
            gr::OutTextXY(dc, layout::kAgencyFigures.x + kAgencyCoatStep * (k - 1), layout::kAgencyFigures.y,
                          std::to_string(int(r[k - 1])));
        gr::DeleteObject(dc);
        gr::DeleteObject(teal);
    }
    Shot("10_bar_chart");
    DeleteWindow();

    // The sponsor's ticker, caught in the middle of a slogan.
    Std("omka", WinSet({}), layout::kBuilding, "Страховая компания ОМКА"_cp);
    DrawCurrentWindow();
    pcxFileDisplay("omka.pcx", layout::kOfficeScene.x, layout::kOfficeScene.y, 0, 0);
    {
        int step = 0;
        EffLib().OnStep = [&] {
            if (++step == 420) Shot("11_ticker");
        };
        ScrollStr("Кто застрахован в ОМКА - тот улыбается чаще."_cp, 1, layout::kOfficeTicker.left,
                  layout::kOfficeTicker.top, layout::kOfficeTicker.right, layout::kOfficeTicker.bottom);
        EffLib().OnStep = nullptr;
    }
    DeleteWindow();

    // More lines than fit: the text scrolls up.
    Std("t", WinSet({}), layout::Place(100, 60, 420, 110), "Информация"_cp);
    Lines({"Строка первая"_cp, "Строка вторая"_cp, "Строка третья"_cp, "Строка четвертая"_cp, "Строка пятая"_cp,
           "Строка шестая"_cp, "Строка седьмая"_cp, "Строка восьмая"_cp});
    DrawCurrentWindow();
    Shot("12_scrolled_text");
    DeleteWindow();

    // A window with every frame part.
    NewWindow("parts", WinSet({SYSTEM_MENU, HORISONTAL_CONTROL, VERTICAL_CONTROL}), 60, 40, 520, 260,
              "Окно со всеми частями рамки"_cp, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop], Ocean[ActTitle],
              Ocean[TitleText]);
    for (int i = 1; i <= 6; ++i) CurrentWindow()->UsMenu[i] = uint16_t(i);
    CurrentWindow()->IconSet = "p";
    DrawCurrentWindow();
    Lines({"Иконки, заголовок, полосы прокрутки."_cp});
    ShowText(CurrentWindow()->Lines);
    Shot("13_frame_parts");
    DeleteWindow();
}

// The game's scenes in the windows that show them, each with its icon bar, so
// the pictures can be judged where they stand: the exchange, the bank (with its
// information window, advert and ticker), the warehouse, the map, the
// sponsor's office, the city information, the agency and the cities.
void SceneWindow(const std::string& key, Rect r, const std::string& title, int icons, const std::string& picture,
                 gr::Point at) {
    NewWindow(key, WinSet({SYSTEM_MENU}), uint16_t(r.left), uint16_t(r.top), uint16_t(r.width()), uint16_t(r.height()), title, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop],
              Ocean[ActTitle], Ocean[TitleText], "", EmptyProc, TwoPageSave);
    for (int i = 1; i <= icons; ++i) CurrentWindow()->UsMenu[i] = uint16_t(i);
    CurrentWindow()->IconSet = key.substr(0, 1);
    DrawCurrentWindow();
    if (!picture.empty()) pcxFileDisplay(picture, at.x, at.y, 0, 0);
}

void IconWindow(const std::string& key, Rect r, const std::string& title, int icons,
                std::initializer_list<std::string> lines) {
    NewWindow(key, WinSet({SYSTEM_MENU}), uint16_t(r.left), uint16_t(r.top), uint16_t(r.width()), uint16_t(r.height()), title, hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop],
              Ocean[ActTitle], Ocean[TitleText]);
    for (int i = 1; i <= icons; ++i) CurrentWindow()->UsMenu[i] = uint16_t(i);
    CurrentWindow()->IconSet = key.substr(0, 1);
    SetWindowText(CurrentWindow(), lines);
    DrawCurrentWindow();
}

void Scenes() {
    SceneWindow("stock", layout::kBuilding, "Биржа"_cp, 4, "stock.pcx", layout::kBuildingScene);
    Shot("20_exchange");
    IconWindow("lotin", layout::kStockInfo, "Биржевая информация"_cp, 2,
               {"Вы хотите получить информацию о предлагаемых лотах,"_cp, "или о лотах, на которые есть покупатели ?"_cp});
    Shot("21_exchange_information");
    DeleteWindow();
    DeleteWindow();

    SceneWindow("bank", layout::kBuilding, "Банк"_cp, 8, "bank.pcx", layout::kBuildingScene);
    Shot("22_bank");
    Std("banin", WinSet({}), layout::kBankInfo, "Информация о банке"_cp);
    DrawCurrentWindow();
    pcxFileDisplay("tarh.pcx", layout::kBankAdvert.x, layout::kBankAdvert.y, 0, 0);
    int step = 0;
    EffLib().OnStep = [&step] {
        if (++step == 200) Shot("23_bank_advert");
    };
    ScrollStr("Наш банк - Ваш партнер во всем мире !"_cp, 1, layout::kBankSlogan.left, layout::kBankSlogan.top,
              layout::kBankSlogan.right, layout::kBankSlogan.bottom);
    EffLib().OnStep = nullptr;
    DeleteWindow();
    IconWindow("imove", layout::Place(layout::kTransfer.left, layout::kTransfer.top, layout::kTransfer.width(), 130), "Перевод денег"_cp, 6,
               {"Вы можете переслать деньги в любой город."_cp, "Минимальная сумма - 1 миллион монет."_cp,
                "Коммисионный сбор - 0.5% от суммы."_cp});
    Shot("24_bank_transfer_cities");
    DeleteWindow();
    DeleteWindow();

    SceneWindow("depot", layout::kBuilding, "Склад"_cp, 4, "depot.pcx", layout::kBuildingScene);
    Shot("25_warehouse");
    DeleteWindow();

    SceneWindow("map", layout::kMap, "Выберите город и тип транспорта"_cp, 6, "map.pcx", layout::kMapScene);
    Shot("26_map");
    DeleteWindow();

    NewWindow("grab", WinSet({}), uint16_t(layout::kOffice.left), uint16_t(layout::kOffice.top), uint16_t(layout::kOffice.width()),
              uint16_t(layout::kOffice.height()), "Ваш товар утерян! По страховке выплачено 1500 монет."_cp,
              hDefaultFont(), Ocean[WinFrame], Ocean[DeskTop], Ocean[ActTitle], Ocean[TitleText], "", EmptyProc,
              TwoPageSave);
    DrawCurrentWindow();
    pcxFileDisplay("omka.pcx", layout::kOfficeScene.x, layout::kOfficeScene.y, 0, 0);
    Shot("27_sponsor_office");
    DeleteWindow();

    IconWindow("vcity", layout::kCityInfo, "Информация о городе "_cp, 4,
               {"О каком учереждении вы хотите получить информацию?"_cp});
    Shot("28_city_information");
    DeleteWindow();

    IconWindow("compute", layout::Place(layout::kAgencyX, layout::kAgencyTop, layout::kAgencyWidth, 130), "Анализ. 1000 монет за один товар"_cp, 4, {" "});
    Shot("29_agency");
    DeleteWindow();

    Std("a", WinSet({}), layout::kGreeting, "");
    DrawCurrentWindow();
    for (int i = 0; i < 3; ++i) PutBMP(CurrentWindow()->DCR, 1, 1 + 37 * i, std::to_string(i + 1) + ".bmp", true);
    Std("bad", WinSet({}), layout::kNotice, "Стихийное бедствие"_cp);
    SetWindowText(CurrentWindow(), {" ", "        На складе у Вас испорчен не застрахованный"_cp,
                                    "         товар стоимостью 1200.00 монет."_cp});
    DrawCurrentWindow();
    PutBMP(CurrentWindow()->DCR, 1, 1, "tornado.bmp", true);
    Shot("30_disaster_and_cities");
    DeleteWindow();
    DeleteWindow();
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = fs::absolute(argc > 1 ? argv[1] : "gallery");
    const fs::path game = argc > 2 ? fs::path(argv[2]) : fs::path(TORV_GAME_DIR);
    std::error_code ec;
    fs::create_directories(out, ec);
    for (const auto& e : fs::directory_iterator(game, ec)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".MAP" || ext == ".bmp" || ext == ".pcx" || ext == ".BMP" || ext == ".PCX"))
            fs::copy_file(e.path(), out / e.path().filename(), fs::copy_options::overwrite_existing, ec);
    }
    for (const auto& e : fs::directory_iterator(out, ec))
        if (e.path().filename().string().rfind("screen", 0) == 0) fs::remove(e.path(), ec);
    if (chdir(out.c_str()) != 0) {
        std::cerr << "gallery: cannot enter " << out << "\n";
        return 1;
    }
    ResetToolkit();
    gr::testing::Reset("TORVEL.MAP");
    INIT_EMUL();
    InitWinSystem();
    Gallery();
    Scenes();
    for (const std::string& f : written) std::cout << (out / f).string() << "\n";
    return missing == 0 ? 0 : 1;
}
