// The post office, which sells the cities' information windows, and the
// analytics agency, which sells bar charts comparing the six cities.
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "market/agency.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/screen.h"
#include "screens/city_screen.h"
#include "screens/agency_screen.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "screens/edition.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"

namespace {

std::string NoMoneyText() { return "У Вас мало денег для оплаты информации."_cp; }

}  // namespace

void PostOffice() {
    TGameState& g = Game();
    if (!SelectWindow("icountry")) {
        // The icons are the cities' coats of arms: the key names them.
        std::vector<std::string> lines{"Вы можете получить информацию о бирже, банке и складе городов"_cp,
                                       "Цена информации об одном городе - 1000 монет."_cp};
        for (const std::string& l : CityKeyLines(66)) lines.push_back(l);
        OpenWindow("icountry", WinSet({SYSTEM_MENU}), layout::kPostOffice,
                   Edition().Office.CityInfoTitle, lines);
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
            MessageStr(layout::kMsgHigh, NoMoneyText());
        }
    } while (cmd != layout::kCmdClosed);
}

namespace {

using layout::kAgencyChart;
using layout::kAgencyCoats;
using layout::kAgencyCoatStep;
using layout::kAgencyGoods;

constexpr gr::Colour kNavy = gr::RGB(0, 0, 127);
constexpr gr::Colour kLightGrey = gr::RGB(192, 192, 192);
constexpr gr::Colour kOrange = gr::RGB(255, 127, 0);
constexpr gr::Colour kDarkRed = gr::RGB(127, 0, 0);
constexpr gr::Colour kTeal = gr::RGB(0, 128, 128);

// The agency's face is drawn on the screen, each place as it stands with the
// window at y 70; a window moved up to keep its frame on the screen takes
// its face with it (dy rows up).
struct AgencyFace {
    int dy = 0;
    int Y(int y) const { return y + dy; }
};

void FillBar(int x1, int y1, int x2, int y2, gr::Colour c) {
    gr::Handle dc = Screen().Dscreen;
    gr::Handle brush = gr::CreateSolidBrush(c);
    gr::Handle old = gr::SelectObject(dc, brush);
    gr::Bar(dc, x1, y1, x2, y2);
    gr::SelectObject(dc, old);
    gr::DeleteObject(brush);
}

// The cities' pictures with the player's city framed, and the legend.
void DrawAgencyFace(const AgencyFace& f, int curCity) {
    gr::Handle dc = Screen().Dscreen;
    for (int k = 1; k <= kolCity; ++k)
        PutBMP(dc, kAgencyCoats.x + kAgencyCoatStep * (k - 1), f.Y(kAgencyCoats.y), std::to_string(k) + ".bmp", true);
    gr::SetLineColor(dc, kYellow);
    const gr::Rect frame = layout::kAgencyCoatFrame;
    gr::Rectangle(dc, frame.left + kAgencyCoatStep * curCity, f.Y(frame.top), frame.right + kAgencyCoatStep * curCity,
                  f.Y(frame.bottom));

    gr::Handle oldFont = gr::SelectObject(dc, CurrentWindow()->TitleFont);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetTextColor(dc, kBlack);
    // A pixel between the letters puts the black blocks just under the
    // coloured boxes drawn over them below, as their shadows.
    gr::SetTextCharExtra(dc, 1);
    using layout::kAgencyLegendX;
    gr::OutTextXY(dc, kAgencyLegendX, f.Y(layout::kAgencyLegendTop), "Продажа █   Купля █   % █"_cp);
    gr::OutTextXY(dc, kAgencyLegendX, f.Y(layout::kAgencyLegendRateTop), "       Курс валюты █"_cp);
    gr::SetTextColor(dc, kNavy);
    gr::OutTextXY(dc, kAgencyLegendX, f.Y(layout::kAgencyLegendRateTop - 1), "                   █"_cp);
    gr::SetTextCharExtra(dc, 0);
    gr::SelectObject(dc, oldFont);

    auto box = [&f](gr::Rect a, gr::Colour c) { FillBar(a.left, f.Y(a.top), a.right, f.Y(a.bottom), c); };
    box(layout::kAgencyLegendOffer, kLightGrey);
    box(layout::kAgencyLegendBid, kOrange);
    box(layout::kAgencyLegendRate, kDarkRed);
}

// The cities of the coats of arms, named under the goods list (rows of it).
void DrawCityKey(int rows) {
    WinPtr w = CurrentWindow();
    gr::SetBkMode(w->DCR, gr::Transparent);
    gr::SetTextJustify(w->DCR, gr::LeftText, gr::TopText);
    gr::SetTextColor(w->DCR, kBlack);
    int y = kAgencyGoods.top + wm::kMenuRowHeight * rows + 4;
    for (const std::string& line : CityKeyLines(30, "Города:")) {
        gr::OutTextXY(w->DCR, kAgencyGoods.left, y, line);
        y += layout::kTextLineHeight;
    }
}

// The list of goods, one page of the catalogue at a time.
class GoodsList {
public:
    explicit GoodsList(std::vector<std::string> names) : names_(std::move(names)) {}

    // The rows of the current page, drawn over whatever a longer page left.
    void Show() const {
        strArr rows = Rows();
        Clear();
        List(&Ocean, kAgencyGoods.left, kAgencyGoods.top, kAgencyGoods.width(), kAgencyGoods.height(), Page().Rows(), &rows);
    }
    // The player's choice of a good (its number from 1), the page turned as
    // often as asked; 0 when the menu was left without a choice.
    int Choose() {
        for (;;) {
            const TAgencyPage page = Page();
            strArr rows = Rows();
            const int r = Menu(&Ocean, kAgencyGoods.left, kAgencyGoods.top, kAgencyGoods.width(), kAgencyGoods.height(), page.Rows(), &rows);
            if (r == 0) return 0;
            if (const int good = page.GoodAt(r)) return good;
            page_ += page.back && r == 1 ? -1 : 1;
            Clear();
        }
    }
    const std::string& Name(int good) const { return names_[static_cast<std::size_t>(good - 1)]; }

private:
    TAgencyPage Page() const { return AgencyPage(static_cast<int>(names_.size()), page_); }
    strArr Rows() const {
        const TAgencyPage page = Page();
        strArr rows(page.Rows());
        for (int r = 1; r <= page.Rows(); ++r) {
            const int good = page.GoodAt(r);
            rows[r] = good ? Name(good) : page.back && r == 1 ? "<< предыдущие товары"_cp : ">> следующие товары"_cp;
        }
        return rows;
    }
    // The list's place in the window's own colour, as long as the longest page.
    void Clear() const {
        WinPtr w = CurrentWindow();
        gr::Handle brush = gr::CreateSolidBrush(gr::Colour(w->BackGrWindow));
        gr::Handle old = gr::SelectObject(w->DCR, brush);
        gr::Bar(w->DCR, kAgencyGoods.left, kAgencyGoods.top, kAgencyGoods.left + kAgencyGoods.width(),
                kAgencyGoods.top + wm::kMenuRowHeight * AgencyListRows(static_cast<int>(names_.size())) + 2);
        gr::SelectObject(w->DCR, old);
        gr::DeleteObject(brush);
    }

    std::vector<std::string> names_;
    int page_ = 0;
};

void ClearChart(const AgencyFace& f) {
    FillBar(kAgencyChart.left, f.Y(kAgencyChart.top), kAgencyChart.right, f.Y(kAgencyChart.bottom), kTeal);
}

// Writes each city's value, rounded, in white on its bar.
void BarFigures(const AgencyFace& f, const ChartValues& a) {
    gr::Handle dc = Screen().Dscreen;
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, kWhite);
    gr::SetTextJustify(dc, gr::CenterText, gr::CenterText);
    for (int k = 1; k <= kolCity; ++k)
        gr::OutTextXY(dc, layout::kAgencyFigures.x + kAgencyCoatStep * (k - 1), f.Y(layout::kAgencyFigures.y),
                      RndText(a[k]));
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
}

// Writes each unit price, rounded, in black centred on its bar: the offer
// bars from the chart's left, the bids' 16 further, 16 wide. Bars side by side are 16 or
// 26 pixels apart and prices run to seven digits, so the figures stand in
// three rows at the chart's foot, a bar's row after its left neighbour's,
// each on the chart's teal so that the bars' frames do not cross it; a city
// without an offer or a bid has no bar and no figure.
void PriceFigures(const AgencyFace& f, const arr& a) {
    gr::Handle dc = Screen().Dscreen;
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetBkColor(dc, kTeal);
    gr::SetTextColor(dc, kBlack);
    gr::SetTextJustify(dc, gr::CenterText, gr::CenterText);
    for (int bar = 0; bar < 2 * kolCity; ++bar) {
        const int city = bar / 2, bid = bar % 2;
        const double price = a[1 + city + bid * kolCity];
        if (price <= 0) continue;
        const int bars = layout::kAgencyPriceBarWidth, line = layout::kTextLineHeight;
        gr::OutTextXY(dc, kAgencyChart.left + bars / 2 + kAgencyCoatStep * city + bars * bid,
                      f.Y(kAgencyChart.top + layout::kAgencyPriceBarsHeight - line / 2 - line * (bar % 3)), RndText(price));
    }
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetBkMode(dc, gr::Transparent);
}

// A chart of the six banks, paid for: the title, the fee, the bars and each
// bank's figure on its bar.
void BankChart(const AgencyFace& f, const std::string& title, ChartValues a, gr::Colour bars) {
    MessageWindow("compute", title);
    PayForInformation(*Game().Agent);
    double max = 0;
    Gisto(&a, 1, kolCity, kAgencyChart.left, f.Y(layout::kAgencyBankBarsTop), layout::kAgencyBankBarWidth,
          layout::kAgencyBankBarsHeight, layout::kAgencyBankBarGap, bars, kBlack, max);
    BarFigures(f, a);
}

// One good after another until the menu is left without a choice; every good
// charted is paid for, with no look at the cash. Its bars, on a scale with a
// tenth of room above the highest, stand in the chart's 90 rows so that the
// tallest stays clear of the title bar.
void GoodsPrices(const AgencyFace& f, const TCountry& country, GoodsList& goods) {
    MessageWindow("compute", "Цены на товары"_cp);
    for (;;) {
        const int good = goods.Choose();
        if (good == 0) break;
        ClearChart(f);
        MessageWindow("compute", goods.Name(good));
        PayForInformation(*Game().Agent);
        ChartValues a = PriceChart(country, static_cast<int16_t>(good));
        double max = PriceChartMax(a);
        using layout::kAgencyPriceBarWidth, layout::kAgencyPriceBarsHeight, layout::kAgencyPriceBarGap;
        Gisto(&a, 1, kolCity, kAgencyChart.left, f.Y(kAgencyChart.top), kAgencyPriceBarWidth, kAgencyPriceBarsHeight,
              kAgencyPriceBarGap, kLightGrey, kBlack, max);
        Gisto(&a, kolCity + 1, kolCity, kAgencyChart.left + kAgencyPriceBarWidth, f.Y(kAgencyChart.top),
              kAgencyPriceBarWidth, kAgencyPriceBarsHeight, kAgencyPriceBarGap, kOrange, kBlack, max);
        PriceFigures(f, a);
    }
}

void AgencyHelp() {
    HelpWindow("info", layout::kHelp,
               {" ", " ", "      процентные ставки"_cp, " ", " ", "      курс валюты"_cp, " ", " ",
                "      товары (купля / продажа)"_cp},
               HelpColumn("c", 1, 3));
}

}  // namespace

void AnalyticsAgency() {
    TGameState& g = Game();
    GoodsList goods(AgencyGoods());
    const int rows = AgencyListRows(g.LotIntCol->Count());
    const int top = layout::AgencyWindowY(rows);
    const AgencyFace face{top - layout::kAgencyTop};
    OpenWindow("compute", WinSet({SYSTEM_MENU}),
               layout::Place(layout::kAgencyX, top, layout::kAgencyWidth, layout::AgencyWindowHeight(rows)),
               "Анализ. 1000 монет за один товар"_cp, {}, TwoPageSave);
    SetIcons(4);
    DrawCurrentWindow();
    DrawAgencyFace(face, g.CurCity);
    DrawCityKey(rows);
    goods.Show();

    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        if (cmd == 1 || cmd == 2) {
            goods.Show();
            ClearChart(face);
            if (!AgencyServes(g.Agent->Fortune)) {
                MessageStr(layout::kMsgHigh, NoMoneyText());
                DeleteWindow();
                return;
            }
        }
        switch (cmd) {
            case 1: BankChart(face, "Процентные ставки по кредитам"_cp, CreditRateChart(*g.Country), kDarkRed); break;
            case 2: BankChart(face, "Курс валюты"_cp, CurrencyChart(*g.Country), kNavy); break;
            case 3: GoodsPrices(face, *g.Country, goods); break;
            case 4: AgencyHelp(); break;
            default: break;
        }
    } while (cmd != layout::kCmdClosed);
}
