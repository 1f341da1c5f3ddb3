// The transport agency: the map of the six cities on which the player picks
// a destination, a transport and the goods' insurance, and the journey with
// its weeks on the way, the welcome and the chronicle of the risks.
#include <array>

#include "core/state.h"
#include "market/agent.h"
#include "market/travel.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "screens/screen_loop.h"
#include "screens/trip_screen.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "screens/edition.h"
#include "toolkit/ubmp.h"
#include "toolkit/window.h"

namespace {

constexpr gr::Colour kMapRed = gr::RGB(127, 0, 0);  // the map's own colour under a mark

// The tariffs to every city by car, train and plane, without insurance. The
// window is as high as its six rows need and stands high enough for its
// frame to stay on the screen; each city's name stands beside its coat of
// arms, the tariffs' columns further right under their transports.
void ShowTariffs(int16_t Cur) {
    TGameState& g = Game();
    OpenWindow("cost", WinSet({}), layout::kTariffs, "Стоимость проезда"_cp, {});
    DrawCurrentWindow();
    WinPtr w = CurrentWindow();
    using namespace layout;
    for (int t = 0; t < 3; ++t)
        PutPicture(kTariffNames + kTariffColumnStep * (t + 1), kTariffPicturesTop, "menum" + NumText(t + 1) + ".bmp");
    gr::SelectObject(w->DCR, w->TitleFont);
    gr::SetBkMode(w->DCR, gr::Transparent);
    gr::SetTextColor(w->DCR, kBlack);
    for (int i = 0; i < kolCity; ++i) {
        const int top = kTariffRowTop + kTariffRowStep * i;
        PutPicture(kTariffCoatX, top, NumText(i + 1) + ".bmp");
        gr::SetTextJustify(w->DCR, gr::LeftText, gr::TopText);
        gr::OutTextXY(w->DCR, kTariffNameX, top + kTariffTextDrop, NameCity()[size_t(i)]);
        gr::SetTextJustify(w->DCR, gr::CenterText, gr::TopText);
        std::string line;
        if (i == Cur) {
            line = Edition().Trip.Here;
        } else {
            const TCity& city = *g.Country->At(i);
            for (int16_t t = Car; t <= Plane; ++t) {
                const Fares f = TripFares(*g.Agent, city.XS, city.YS, t);
                line += PadRight(IntText(f.Pass + f.Bag), 8);
            }
        }
        gr::OutTextXY(w->DCR, kTariffFiguresX, top + kTariffTextDrop, line);
    }
    WaitWindowClosed();
}

void ShowMapHelp() {
    HelpWindow("info", layout::kHelpMap,
               {" ", " ", "      проезд автомобилем"_cp, " ", " ", "      проезд по железнои дороге"_cp, " ", " ",
                "      перелет"_cp, " ", " ", "      тарифы перевозок"_cp, " ", " ", "      страховые услуги"_cp},
               HelpColumn("m", 1, 5));
}

// The status line of the map for what has been chosen so far.
std::string MapStatus(int16_t Sel, int16_t t) {
    if (Sel == -1) return "Выберите"_cp + " город"_cp + (t == -1 ? " и тип транспорта"_cp : std::string());
    if (t == -1) return "Выберите"_cp + " тип транспорта"_cp;
    return "Вы едете в г. "_cp + NameCity()[size_t(Sel)] + " на "_cp + TransportName(t);
}

// The map dialog: false when the map was closed without a trip confirmed.
bool ChooseTrip(int16_t Cur, int16_t& Sel, int16_t& Transport, bool& Insure) {
    using layout::kMap;
    NewWindow("map", WinSet({SYSTEM_MENU}), uint16_t(kMap.left), uint16_t(kMap.top), uint16_t(kMap.width()), uint16_t(kMap.height()), "Выберите город и тип транспорта"_cp, hDefaultFont(),
              Ocean[WinFrame], Ocean[DeskTop], Ocean[ActTitle], Ocean[TitleText], "map.bmp", EmptyProc,
              TwoPageSave);
    SetIcons(6);
    DrawCurrentWindow();
    WinPtr map = CurrentWindow();
    ShowScene("map.pcx", layout::kMapScene);

    Sel = -1;
    int16_t t = -1;
    bool Ready = false;
    Insure = false;
    std::array<gr::Rect, kolCity> areas;
    for (int i = 0; i < kolCity; ++i)
        SetHotArea(areas[size_t(i)], layout::CityHotArea(CoorCity[size_t(i)].x, CoorCity[size_t(i)].y));
    const gr::Point town = layout::TownMark(CoorCity[size_t(Cur)].x, CoorCity[size_t(Cur)].y);
    PutPicture(town.x, town.y, "town.bmp");
    gr::Handle mark = gr::CreateDC();
    auto drawMark = [&](gr::Colour c) {
        gr::SetLineColor(mark, c);
        gr::Circle(mark, map->X + CoorCity[size_t(Sel)].x + 7, map->Y + CoorCity[size_t(Sel)].y + 61, 4);
    };

    uint8_t code = 0;
    // The selected city's mark is taken off as soon as a command comes (a
    // click may choose another one), and drawn again once it is done.
    auto unmark = [&](uint8_t cmd) {
        if (Sel != -1 && cmd != layout::kCmdClosed) drawMark(kMapRed);
    };
    ScreenLoop([&](uint8_t cmd) {
        code = cmd;
        switch (code) {
            case 1:
            case 2:
            case 3: t = int16_t(code - 1); break;
            case 4: ShowTariffs(Cur); break;
            case 5:
                Insure = Quest({Edition().Trip.InsuranceX, layout::kInsure.y}, "Страховать ваши товары на этот рейс ?"_cp);
                break;
            case 6: ShowMapHelp(); break;
            case layout::kCmdStatus:  // the player's status, shown by the loop
            case layout::kCmdClosed: break;
            default:
                // The hit areas sit 16 rows above the cities' marks; where two
                // overlap, the later city wins.
                gr::MousePT.y = int16_t(gr::MousePT.y - layout::kCityHotAreaShift);
                for (int i = 0; i < kolCity; ++i)
                    if (gr::PtInRect(areas[size_t(i)], gr::MousePT)) Sel = int16_t(i);
                break;
        }
        if (code != layout::kCmdClosed) {
            if (Sel != -1) drawMark(kYellow);
            MessageWindow("map", MapStatus(Sel, t));
            Ready = Sel != -1 && t != -1;
            if (Ready)
                Ready = Quest(layout::kQuest, "Вы хотите поехать в город "_cp + NameCity()[size_t(Sel)] + "?");
        }
        return code != layout::kCmdClosed && !Ready;
    }, unmark);
    gr::DeleteObject(mark);
    if (code == layout::kCmdClosed) return false;
    Transport = t;
    DeleteWindow();
    return true;
}

// The journey once paid for: the weeks on the way, the welcome, the risks
// and the weeks after arrival.
void Journey(TCity& city, double Pass, double Bag, int16_t t, bool Insure) {
    TGameState& g = Game();
    TAgent& a = *g.Agent;
    g.CurCity = g.SelCity;
    decrease();
    auto weeks = [&](bool quiet) {
        for (int k = 0; k < TripHalfWeeks(t); ++k) JourneyWeek(quiet);
    };
    weeks(false);

    const auto& e = Edition().Trip;
    OpenWindow("welcome", WinSet({}), layout::kWelcome, e.Welcome + city.Name,
               {" ", e.Greeting + city.Name, " ", e.Costs, e.Fare + IntText(Pass), e.Baggage + IntText(Bag)});
    DrawCurrentWindow();
    PutPicture(layout::kWorkPicture.x, layout::kWorkPicture.y, NumText(g.CurCity + 1) + ".bmp");
    WaitWindowClosed();

    OpenColouredWindow("bad", WinSet({}), layout::kNotice, "Криминальная хроника"_cp, {" "},
                       int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]), int32_t(kRed), int32_t(Ocean[TitleText]));
    TTripRisks risks = TripRisks(a, Insure, LosesOnEveryTrip(g.Args));
    TStrColl& lines = *CurrentWindow()->TextCol;
    if (risks.Theft) {
        lines.Insert("        По дороге у Вас украли наличность."_cp);
        lines.Insert("         В вашем кошельке осталось 50000 монет."_cp);
        decrease();
    }
    if (risks.Loss && !risks.Insured) {
        lines.Insert(Edition().Trip.Lost);
        lines.Insert(Edition().Trip.LostValue + IntText(risks.Value) +
                     " монет."_cp);
    }
    if (risks.Event()) {
        DrawCurrentWindow();
        PutPicture(layout::kWorkPicture.x, layout::kWorkPicture.y, "crime.bmp");
        WaitWindowClosed();
    } else {
        DeleteWindow();
    }
    weeks(true);
}

}  // namespace

void TransportAgency() {
    TGameState& g = Game();
    int16_t t = 0;
    bool Insure = false;
    // A journey that does not happen costs nothing and uses up no week: the
    // player stays on the street.
    g.furt = false;
    if (!ChooseTrip(g.CurCity, g.SelCity, t, Insure)) return;
    TCity& city = *g.Country->At(g.SelCity);
    const TripBill bill = SetOut(*g.Agent, city, t, Insure);
    const double Pass = bill.fares.Pass, Bag = bill.fares.Bag;
    const Trip trip = bill.result;
    switch (trip) {
        case Trip::SameCity:
            MessageStr(layout::kMsg,
                       Edition().Trip.AlreadyHere);
            break;
        case Trip::NoMoney:
            MessageStr(layout::kMsg,
                       Edition().Trip.NoMoney);
            break;
        case Trip::Made: Journey(city, Pass, Bag, t, Insure); break;
    }
    g.furt = TripUsesWeek(trip);
}

