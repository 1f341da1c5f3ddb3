#include "screens/agency_screen.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "market/agency.h"
#include "market/agent.h"
#include "market/travel.h"
#include "market/world.h"
#include "platform/handle.h"
#include "platform/screen.h"
#include "screens/city_screen.h"
#include "screens/layout.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"

namespace {

constexpr const char* kPostIcons = "i";    // menui1.bmp .. menui6.bmp, the coats of arms
constexpr const char* kAgencyIcons = "c";  // menuc1.bmp .. menuc4.bmp

}  // namespace

Post::Post(Session& session) : session_(session), t_(session.Texts().Agency) {}

void Post::ComputeGraph() {
    TGameState& g = session_.Game();
    std::vector<std::string> lines = t_.PostLines;
    for (const std::string& l : CityKeyLines(static_cast<std::size_t>(t_.PostCityKeyWidth), t_.PostCityKey))
        lines.push_back(l);
    std::optional<Window> post = session_.Windows().OpenOnce({.key = "icountry",
                                                              .type = WinSet({SYSTEM_MENU}),
                                                              .placement = layout::kPostOffice,
                                                              .title = t_.PostTitle,
                                                              .lines = lines,
                                                              .iconSet = kPostIcons,
                                                              .icons = kolCity});
    if (!post) return;
    post->Draw();
    WindowInput<PostCommand> in;
    do {
        in = post->Next<PostCommand>();
        if (in.event != WindowEvent::Command) continue;
        if (PostOfficeServes(g.Agent->Fortune)) {
            const int city = static_cast<int>(in.command) - static_cast<int>(PostCommand::City1);
            CityInformation(session_).PutInfo(*g.Country->At(city));
            PayForInformation(*g.Agent);
        } else {
            MessageStr(layout::kMsgHigh, t_.NoMoney);
        }
    } while (in.event != WindowEvent::Closed);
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
class AgencyFace {
public:
    AgencyFace(gr::Handle dc, int dy) : dc_(dc), dy_(dy) {}

    int Y(int y) const { return y + dy_; }

    // The cities' pictures with the player's city framed, and the legend in
    // the window's title font.
    void Draw(int curCity, gr::Handle font, const AgencyTexts& t) const {
        for (int k = 1; k <= kolCity; ++k)
            PutBMP(dc_, kAgencyCoats.x + kAgencyCoatStep * (k - 1), Y(kAgencyCoats.y), std::to_string(k) + ".bmp",
                   true);
        gr::SetLineColor(dc_, kYellow);
        const gr::Rect frame = layout::kAgencyCoatFrame;
        gr::Rectangle(dc_, frame.left + kAgencyCoatStep * curCity, Y(frame.top),
                      frame.right + kAgencyCoatStep * curCity, Y(frame.bottom));

        gr::Handle oldFont = gr::SelectObject(dc_, font);
        gr::SetBkMode(dc_, gr::Transparent);
        gr::SetTextJustify(dc_, gr::LeftText, gr::TopText);
        gr::SetTextColor(dc_, kBlack);
        // A pixel between the letters puts the black blocks just under the
        // coloured boxes drawn over them below, as their shadows.
        gr::SetTextCharExtra(dc_, 1);
        using layout::kAgencyLegendX;
        gr::OutTextXY(dc_, kAgencyLegendX, Y(layout::kAgencyLegendTop), t.Legend);
        gr::OutTextXY(dc_, kAgencyLegendX, Y(layout::kAgencyLegendRateTop), t.LegendRate);
        gr::SetTextColor(dc_, kNavy);
        gr::OutTextXY(dc_, kAgencyLegendX, Y(layout::kAgencyLegendRateBoxTop), t.LegendRateBox);
        gr::SetTextCharExtra(dc_, 0);
        gr::SelectObject(dc_, oldFont);

        Fill(layout::kAgencyLegendOffer, kLightGrey);
        Fill(layout::kAgencyLegendBid, kOrange);
        Fill(layout::kAgencyLegendRate, kDarkRed);
    }

    void ClearChart() const { Fill(layout::kAgencyChartArea, kTeal); }

    // A chart of the six banks: the bars, and each bank's value, rounded, in
    // white on its bar.
    // One unit's baggage fee to each city by train, in the agency window's
    // icon bar (room) over the cities' columns, under its head; "" in
    // place of the figures takes the note away.
    void Baggage(gr::Rect room, const std::vector<std::string>& figures, const AgencyTexts& t) const {
        std::vector<NoteText> texts;
        if (!figures.empty()) texts.push_back({{room.left, room.top + layout::kNoteMargin}, t.BaggageHead});
        for (std::size_t k = 0; k < figures.size(); ++k)
            texts.push_back({{layout::kAgencyFigures.x + kAgencyCoatStep * int(k),
                              room.top + layout::kNoteMargin + layout::kNoteLineStep},
                             figures[k],
                             true});
        IconBarNote(room, texts);
    }

    void BankChart(ChartValues a, gr::Colour bars) const {
        Gisto(&a, 1, kolCity, kAgencyChart.left, Y(layout::kAgencyBankBarsTop), layout::kAgencyBankBarWidth,
              layout::kAgencyBankBarsHeight, layout::kAgencyBankBarGap, bars, kBlack, 0);
        gr::SetBkMode(dc_, gr::Transparent);
        gr::SetTextColor(dc_, kWhite);
        gr::SetTextJustify(dc_, gr::CenterText, gr::CenterText);
        for (int k = 1; k <= kolCity; ++k)
            gr::OutTextXY(dc_, layout::kAgencyFigures.x + kAgencyCoatStep * (k - 1), Y(layout::kAgencyFigures.y),
                          RndText(a[k]));
        gr::SetTextJustify(dc_, gr::LeftText, gr::TopText);
    }

    // The lowest offers' and the highest bids' bars of a good, on a scale
    // with a tenth of room above the highest, in the chart's 90 rows so that
    // the tallest stays clear of the title bar; then the prices on them.
    void PriceChart(ChartValues a) const {
        double max = PriceChartMax(a);
        using layout::kAgencyPriceBarWidth, layout::kAgencyPriceBarsHeight, layout::kAgencyPriceBarGap;
        max = Gisto(&a, 1, kolCity, kAgencyChart.left, Y(kAgencyChart.top), kAgencyPriceBarWidth,
                    kAgencyPriceBarsHeight, kAgencyPriceBarGap, kLightGrey, kBlack, max);
        Gisto(&a, kolCity + 1, kolCity, kAgencyChart.left + kAgencyPriceBarWidth, Y(kAgencyChart.top),
              kAgencyPriceBarWidth, kAgencyPriceBarsHeight, kAgencyPriceBarGap, kOrange, kBlack, max);
        PriceFigures(a);
    }

private:
    void Fill(gr::Rect r, gr::Colour c) const {
        gr::Handle brush = gr::CreateSolidBrush(c);
        gr::Handle old = gr::SelectObject(dc_, brush);
        gr::Bar(dc_, r.left, Y(r.top), r.right, Y(r.bottom));
        gr::SelectObject(dc_, old);
        gr::DeleteObject(brush);
    }

    // Each unit price, rounded, in black on the chart's teal (so that the
    // bars' frames do not cross it), as near its bar's foot as it can stand:
    // bars side by side are 16 or 26 pixels apart and prices run to seven
    // digits, so a figure that would touch one already written goes a row
    // up, and one that would stick out of the chart is moved in. A city
    // without an offer or a bid has no bar and no figure.
    void PriceFigures(const ChartValues& a) const {
        gr::SetBkMode(dc_, gr::Opaque);
        gr::SetBkColor(dc_, kTeal);
        gr::SetTextColor(dc_, kBlack);
        gr::SetTextJustify(dc_, gr::LeftText, gr::TopText);
        const int bars = layout::kAgencyPriceBarWidth, line = layout::kTextLineHeight;
        const int foot = kAgencyChart.top + layout::kAgencyPriceBarsHeight;
        std::vector<gr::Rect> placed;
        for (int bar = 0; bar < 2 * kolCity; ++bar) {
            const int city = bar / 2, bid = bar % 2;
            const double price = a[1 + city + bid * kolCity];
            if (price <= 0) continue;
            const std::string figure = RndText(price);
            constexpr int kApart = 2;  // pixels of teal either side, between one figure and the next
            const int width = gr::TextWidth(dc_, figure) + 2 * kApart;
            const int centre = kAgencyChart.left + bars / 2 + kAgencyCoatStep * city + bars * bid;
            const int left = std::clamp(centre - width / 2, kAgencyChart.left, kAgencyChart.right - width);
            gr::Rect box{left, foot - line, left + width, foot};
            while (box.top - line >= kAgencyChart.top &&
                   std::any_of(placed.begin(), placed.end(), [&](const gr::Rect& r) { return Touch(r, box); }))
                box = {box.left, box.top - line, box.right, box.bottom - line};
            placed.push_back(box);
            gr::OutTextXY(dc_, box.left + kApart, Y(box.top), figure);
        }
        gr::SetBkMode(dc_, gr::Transparent);
    }
    static bool Touch(const gr::Rect& a, const gr::Rect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    }

    gr::Handle dc_;
    int dy_;
};

// The cities of the coats of arms, named under the goods list (rows of it).
void DrawCityKey(const Window& w, int rows, const AgencyTexts& t) {
    const gr::Handle dc = w.Dc();
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetTextColor(dc, kBlack);
    int y = layout::AgencyCityKeyTop(rows);
    for (const std::string& line : CityKeyLines(static_cast<std::size_t>(t.CityKeyWidth), t.CityKey)) {
        gr::OutTextXY(dc, kAgencyGoods.left, y, line);
        y += layout::kTextLineHeight;
    }
}

// The list of goods in the agency's window, one page of the catalogue at a
// time.
class GoodsList {
public:
    GoodsList(const Window& w, std::vector<std::string> names, const AgencyTexts& t)
        : w_(w), names_(std::move(names)), t_(t) {}

    // The rows of the current page, drawn over whatever a longer page left.
    void Show() const {
        strArr rows = Rows();
        Clear();
        List(w_, &Ocean, kAgencyGoods.left, kAgencyGoods.top, kAgencyGoods.width(), kAgencyGoods.height(),
             Page().Rows(), &rows);
    }
    // The player's choice of a good (its number from 1), the page turned as
    // often as asked; 0 when the menu was left without a choice.
    int Choose() {
        for (;;) {
            const TAgencyPage page = Page();
            strArr rows = Rows();
            const int r = Menu(w_, &Ocean, kAgencyGoods.left, kAgencyGoods.top, kAgencyGoods.width(),
                               kAgencyGoods.height(), page.Rows(), &rows);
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
            rows[r] = good ? Name(good) : page.back && r == 1 ? t_.PreviousGoods : t_.NextGoods;
        }
        return rows;
    }
    // The list's place in the window's own colour, as long as the longest page.
    void Clear() const {
        const gr::Handle dc = w_.Dc();
        gr::Handle brush = gr::CreateSolidBrush(gr::Colour(kStandardColours.inner));
        gr::Handle old = gr::SelectObject(dc, brush);
        const gr::Rect r = layout::AgencyGoodsPage(AgencyListRows(static_cast<int>(names_.size())));
        gr::Bar(dc, r.left, r.top, r.right, r.bottom);
        gr::SelectObject(dc, old);
        gr::DeleteObject(brush);
    }

    const Window& w_;
    std::vector<std::string> names_;
    const AgencyTexts& t_;
    int page_ = 0;
};

}  // namespace

Analytics::Analytics(Session& session) : session_(session), t_(session.Texts().Agency) {}

std::vector<std::string> Analytics::BaggageFigures() const {
    const TGameState& g = session_.Game();
    std::vector<std::string> figures;
    for (int k = 0; k < kolCity; ++k) {
        const std::optional<double> fee = BaggagePerUnit(*g.Agent, *g.Country->At(k), Train);
        figures.push_back(fee ? RndText(*fee) : t_.BaggageHere);
    }
    return figures;
}

void Analytics::AnalizGraph() {
    TGameState& g = session_.Game();
    TAgent& a = *g.Agent;
    const int rows = AgencyListRows(int(g.LotIntCol->size()));
    const int top = layout::AgencyWindowY(rows);
    const AgencyFace face(session_.Screen().Dscreen, top - layout::kAgencyTop);
    Window w = session_.Windows().Open(
        {.key = "compute",
         .type = WinSet({SYSTEM_MENU}),
         .placement = layout::Place(layout::kAgencyX, top, layout::kAgencyWidth, layout::AgencyWindowHeight(rows)),
         .title = t_.Title,
         .iconSet = kAgencyIcons,
         .icons = 4,
         .save = TwoPageSave});
    GoodsList goods(w, AgencyGoods(), t_);
    const gr::Rect note = layout::IconBarRoom(w.Placement(), 4);
    w.Draw();
    face.Draw(g.CurCity, w.TitleFont(), t_);
    DrawCityKey(w, rows, t_);
    goods.Show();

    WindowInput<AgencyCommand> in;
    do {
        in = w.Next<AgencyCommand>();
        if (in.Is(AgencyCommand::CreditRates) || in.Is(AgencyCommand::CurrencyRates)) {
            goods.Show();
            face.ClearChart();
            face.Baggage(note, {}, t_);
            // Short of the fee for a bank's chart, the player is shown out.
            if (!AgencyServes(a.Fortune)) {
                MessageStr(layout::kMsgHigh, t_.NoMoney);
                w.Close();
                return;
            }
        }
        if (in.event != WindowEvent::Command) continue;
        switch (in.command) {
            case AgencyCommand::CreditRates:
                w.ShowInTitle(t_.CreditRates);
                PayForInformation(a);
                face.BankChart(CreditRateChart(*g.Country), kDarkRed);
                break;
            case AgencyCommand::CurrencyRates:
                w.ShowInTitle(t_.CurrencyRates);
                PayForInformation(a);
                face.BankChart(CurrencyChart(*g.Country), kNavy);
                break;
            case AgencyCommand::GoodsPrices:
                // One good after another until the menu is left without a
                // choice; every good charted is paid for, with no look at
                // the cash.
                // No bank's chart stands under this title while a good is chosen.
                w.ShowInTitle(t_.Prices);
                face.ClearChart();
                for (int good = goods.Choose(); good != 0; good = goods.Choose()) {
                    face.ClearChart();
                    w.ShowInTitle(goods.Name(good));
                    PayForInformation(a);
                    face.PriceChart(PriceChart(*g.Country, static_cast<int16_t>(good)));
                    face.Baggage(note, BaggageFigures(), t_);
                }
                break;
            case AgencyCommand::Help:
                HelpWindow("info", layout::kHelp, t_.Help,
                           HelpColumn(kAgencyIcons, int(AgencyCommand::CreditRates), int(AgencyCommand::GoodsPrices)));
                break;
        }
    } while (in.event != WindowEvent::Closed);
}
