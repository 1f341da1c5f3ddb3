// The post office, which sells the cities' information windows, and the
// analytics agency, which sells bar charts comparing the six cities.
#include <algorithm>
#include <string>

#include "core/state.h"
#include "market/agency.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "screens/city_screen.h"
#include "screens/monitor.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "toolkit/edition.h"
#include "toolkit/efflib.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"

namespace {

std::string NoMoneyText() { return "У Вас мало денег для оплаты информации."_cp; }

}  // namespace

void TMonitor::ComputeGraph() {
    TGameState& g = Game();
    if (!SelectWindow("icountry")) {
        OpenWindow("icountry", WinSet({SYSTEM_MENU}), 70, 70, 550, 130,
                   ByEdition("Информация о городах страны"_cp, " Информация о городах страны "_cp),
                   {"Вы можете получить информацию о бирже, банке и складе городов"_cp,
                    "Цена информации об одном городе - 1000 монет."_cp});
        SetIcons(kolCity);
        DrawCurrentWindow();
    }
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        if (cmd < 1 || cmd > kolCity) continue;
        if (PostOfficeServes(g.Agent->Fortune)) {
            ::PutInfo(*g.Country->At(cmd - 1));
            PayForInformation(*g.Agent);
        } else {
            MessageStr(100, 100, NoMoneyText());
        }
    } while (cmd != 255);
}

namespace {

constexpr gr::Colour kNavy = gr::RGB(0, 0, 127);
constexpr gr::Colour kLightGrey = gr::RGB(192, 192, 192);
constexpr gr::Colour kOrange = gr::RGB(255, 127, 0);
constexpr gr::Colour kDarkRed = gr::RGB(127, 0, 0);
constexpr gr::Colour kTeal = gr::RGB(0, 128, 128);

// The agency window's top edge. A long catalogue would make the window
// reach past the visible page into the second page, which holds the screen
// it is to put back on closing; it stops short of it (what lies below the
// visible rows is not seen either way).
constexpr int kAgencyY = 70;
constexpr int kAgencyMaxHeight = SCRY - kAgencyY;

void FillBar(int x1, int y1, int x2, int y2, gr::Colour c) {
    gr::Handle dc = Screen().Dscreen;
    gr::Handle brush = gr::CreateSolidBrush(c);
    gr::Handle old = gr::SelectObject(dc, brush);
    gr::Bar(dc, x1, y1, x2, y2);
    gr::SelectObject(dc, old);
    gr::DeleteObject(brush);
}

// The cities' pictures with the player's city framed, and the legend.
void DrawAgencyFace(int curCity) {
    gr::Handle dc = Screen().Dscreen;
    for (int k = 1; k <= kolCity; ++k) PutBMP(dc, 330 + 42 * (k - 1), 230, std::to_string(k) + ".bmp", true);
    gr::SetLineColor(dc, kYellow);
    gr::Rectangle(dc, 327 + 42 * curCity, 227, 364 + 42 * curCity, 263);

    gr::Handle oldFont = gr::SelectObject(dc, CurrentWindow()->TitleFont);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetTextColor(dc, kBlack);
    // A pixel between the letters puts the black blocks just under the
    // coloured boxes drawn over them below, as their shadows.
    gr::SetTextCharExtra(dc, 1);
    gr::OutTextXY(dc, 340, 270, "Продажа █   Купля █   % █"_cp);
    gr::OutTextXY(dc, 340, 287, "       Курс валюты █"_cp);
    gr::SetTextColor(dc, kNavy);
    gr::OutTextXY(dc, 340, 286, "                   █"_cp);
    gr::SetTextCharExtra(dc, 0);
    gr::SelectObject(dc, oldFont);

    FillBar(410, 269, 418, 281, kLightGrey);
    FillBar(502, 268, 510, 281, kOrange);
    FillBar(558, 269, 566, 281, kDarkRed);
}

void ShowGoods(const strArr& names, int n) { List(&Ocean, 10, 10, 200, 200, n, &names); }

void ClearChart() { FillBar(330, 130, 582, 220, kTeal); }

// A chart of the six banks, paid for: the title, the fee, the bars.
arr BankChart(const std::string& title, arr a, gr::Colour bars) {
    MessageWindow("compute", title);
    PayForInformation(*Game().Agent);
    double max = 0;
    Gisto(&a, 1, kolCity, 330, 120, 32, 100, 10, bars, kBlack, max);
    return a;
}

// The credit rates, with each rate written on its bar.
void RateChart(const TCountry& country) {
    const arr a = BankChart("Процентные ставки по кредитам"_cp, CreditRateChart(country), kDarkRed);
    gr::Handle dc = Screen().Dscreen;
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, kWhite);
    gr::SetTextJustify(dc, gr::CenterText, gr::CenterText);
    for (int k = 1; k <= kolCity; ++k)
        gr::OutTextXY(dc, 347 + 42 * (k - 1), 214, RndText(a[k]));
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
}

// One good after another until the menu is left without a choice; every good
// charted is paid for, with no look at the cash.
void GoodsPrices(const TCountry& country, const strArr& names, int n) {
    MessageWindow("compute", "Цены на товары"_cp);
    for (;;) {
        const int good = Menu(&Ocean, 10, 10, 200, 200, n, &names);
        if (good == 0) break;
        ClearChart();
        MessageWindow("compute", names.Line(good));
        PayForInformation(*Game().Agent);
        arr a = PriceChart(country, static_cast<int16_t>(good));
        double max = PriceChartMax(a);
        Gisto(&a, 1, kolCity, 330, 120, 16, 100, 26, kLightGrey, kBlack, max);
        Gisto(&a, kolCity + 1, kolCity, 346, 120, 16, 100, 26, kOrange, kBlack, max);
    }
}

void AgencyHelp() {
    HelpWindow("info", 100, 70, 270, 150,
               {" ", " ", "      процентные ставки"_cp, " ", " ", "      курс валюты"_cp, " ", " ",
                "      товары (купля / продажа)"_cp},
               HelpColumn("c", 1, 3));
}

}  // namespace

void TMonitor::AnalizGraph() {
    TGameState& g = Game();
    const std::vector<std::string> goods = AgencyGoods();
    const int n = static_cast<int>(goods.size());
    strArr names(n);
    for (int i = 0; i < n; ++i) names[i + 1] = goods[static_cast<std::size_t>(i)];

    const int height = std::min(AgencyWindowHeight(g.LotIntCol->Count()), kAgencyMaxHeight);
    OpenWindow("compute", WinSet({SYSTEM_MENU}), 70, kAgencyY, 550, height, "Анализ. 1000 монет за один товар"_cp,
               {}, TwoPageSave);
    SetIcons(4);
    DrawCurrentWindow();
    DrawAgencyFace(g.CurCity);
    ShowGoods(names, n);

    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        if (cmd == 1 || cmd == 2) {
            ShowGoods(names, n);
            ClearChart();
            if (!AgencyServes(g.Agent->Fortune)) {
                MessageStr(100, 100, NoMoneyText());
                DeleteWindow();
                return;
            }
        }
        switch (cmd) {
            case 1: RateChart(*g.Country); break;
            case 2: BankChart("Курс валюты"_cp, CurrencyChart(*g.Country), kNavy); break;
            case 3: GoodsPrices(*g.Country, names, n); break;
            case 4: AgencyHelp(); break;
            default: break;
        }
    } while (cmd != 255);
}
