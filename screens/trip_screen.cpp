#include "screens/trip_screen.h"

#include <array>
#include <vector>

#include "core/state.h"
#include "market/agent.h"
#include "market/travel.h"
#include "market/world.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "screens/session.h"
#include "screens/turn_screen.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/geometry.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"
#include "toolkit/window.h"

namespace {

constexpr const char* kIcons = "m";                 // menum1.bmp .. menum6.bmp
constexpr gr::Colour kMapRed = gr::RGB(127, 0, 0);  // the map's own colour under a mark
constexpr int kMarkRadius = 4;                      // of the ring round the chosen city's mark

// The transport of one of the map's first three icons.
int16_t TransportOf(MapCommand c) { return int16_t(int(c) - int(MapCommand::Car)); }

// A city's picture: its coat of arms.
std::string CityPicture(int city) { return NumText(city + 1) + ".bmp"; }

// Holds a window the screen has just drawn until the player closes it.
void Hold(Window& w) {
    while (w.Next() != WindowEvent::Closed) {
    }
}

}  // namespace

TravelAgency::TravelAgency(Session& session) : session_(session), t_(session.Texts().Trip) {}

// The tariffs to every city by car, train and plane, without insurance. The
// window is as high as its six rows need and stands high enough for its
// frame to stay on the screen; each city's name stands beside its coat of
// arms, the tariffs' columns further right under their transports.
void TravelAgency::ShowTariffs(int16_t here) {
    TGameState& g = session_.Game();
    Window w = session_.Windows().Open({.key = "cost", .placement = layout::kTariffs, .title = t_.TariffsTitle});
    w.Draw();
    using namespace layout;
    const gr::Handle dc = w.Dc();
    for (int t = Car; t <= Plane; ++t)
        PutBMP(dc, kTariffNames + kTariffColumnStep * (t + 1), kTariffPicturesTop,
               IconFile(kIcons, int(MapCommand::Car) + t), true);
    gr::SelectObject(dc, w.TitleFont());
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextColor(dc, kBlack);
    for (int i = 0; i < kolCity; ++i) {
        const int top = kTariffRowTop + kTariffRowStep * i;
        PutBMP(dc, kTariffCoatX, top, CityPicture(i), true);
        gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
        gr::OutTextXY(dc, kTariffNameX, top + kTariffTextDrop, NameCity()[size_t(i)]);
        gr::SetTextJustify(dc, gr::CenterText, gr::TopText);
        std::string line;
        if (i == here) {
            line = t_.Here;
        } else {
            const TCity& city = *g.Country->At(i);
            for (int16_t t = Car; t <= Plane; ++t) {
                const Fares f = TripFares(*g.Agent, city.XS, city.YS, t);
                line += PadRight(IntText(f.Pass + f.Bag), 8);
            }
        }
        gr::OutTextXY(dc, kTariffFiguresX, top + kTariffTextDrop, line);
    }
    Hold(w);
}

std::string TravelAgency::MapStatus(int16_t city, int16_t transport) const {
    if (city == -1) return t_.Choose + t_.ChooseCity + (transport == -1 ? t_.AndTransport : std::string());
    if (transport == -1) return t_.Choose + t_.ChooseTransport;
    const std::string& by = transport == Car ? t_.ByCar : transport == Train ? t_.ByTrain : t_.ByPlane;
    return t_.GoingTo + NameCity()[size_t(city)] + t_.GoingBy + by;
}

std::optional<TravelAgency::Choice> TravelAgency::ChooseTrip() {
    TGameState& g = session_.Game();
    const int16_t here = g.CurCity;
    int16_t& sel = g.SelCity;
    Window map = session_.Windows().Open({.key = "map",
                                          .type = WinSet({SYSTEM_MENU}),
                                          .placement = layout::kMap,
                                          .title = t_.MapTitle,
                                          .iconSet = kIcons,
                                          .icons = 6,
                                          .save = TwoPageSave});
    map.Draw();
    ShowScene("map.pcx", layout::kMapScene);

    sel = -1;
    int16_t t = -1;
    Choice choice;
    std::array<gr::Rect, kolCity> areas;
    for (int i = 0; i < kolCity; ++i)
        areas[size_t(i)] = layout::CityHotArea(CoorCity[size_t(i)].x, CoorCity[size_t(i)].y);
    // The cities' names as the map draws them, under their marks.
    std::array<gr::Rect, kolCity> names;
    {
        gr::Handle dc = gr::CreateDC();
        gr::SelectObject(dc, session_.Windows().DefaultFont());
        for (int i = 0; i < kolCity; ++i)
            names[size_t(i)] = layout::CityNameArea(CoorCity[size_t(i)].x, CoorCity[size_t(i)].y,
                                                    gr::TextWidth(dc, NameCity()[size_t(i)]));
        gr::DeleteObject(dc);
    }
    const gr::Point town = layout::TownMark(CoorCity[size_t(here)].x, CoorCity[size_t(here)].y);
    PutBMP(map.Dc(), town.x, town.y, "town.bmp", true);
    gr::Handle mark = gr::CreateDC();
    // A ring round the chosen city's mark, on the map where it stands.
    auto drawMark = [&](gr::Colour c) {
        gr::SetLineColor(mark, c);
        const gr::Point p = layout::CityPoint(CoorCity[size_t(sel)].x, CoorCity[size_t(sel)].y);
        gr::Circle(mark, p.x, p.y, kMarkRadius);
    };

    // What the trip chosen costs, shown beside the icons from the moment a
    // city and a transport are chosen, and again whenever a choice changes.
    struct Shown {
        int16_t city, transport;
        bool insure;
        bool operator==(const Shown&) const = default;
    };
    std::optional<Shown> priced;
    auto showPrice = [&] {
        const Shown now{sel, t, choice.insure};
        if (sel == -1 || t == -1 || priced == now) return;
        priced = now;
        ShowPrice(*g.Country->At(sel), t, choice.insure);
    };

    bool ready = false;
    for (;;) {
        const WindowInput<MapCommand> in = map.Next<MapCommand>();
        if (in.event == WindowEvent::Closed) break;
        // The chosen city's mark is taken off as soon as anything comes (a
        // click may choose another one), and drawn again once it is done.
        if (sel != -1) drawMark(kMapRed);
        if (in.event == WindowEvent::Status) TurnScreen(session_).PutInfo();
        if (in.event == WindowEvent::Command) {
            switch (in.command) {
                case MapCommand::Car:
                case MapCommand::Train:
                case MapCommand::Plane: t = TransportOf(in.command); break;
                case MapCommand::Tariffs: ShowTariffs(here); break;
                case MapCommand::Insurance:
                    choice.insure = Quest({t_.InsureX, layout::kInsure.y}, t_.InsureQuestion);
                    break;
                case MapCommand::Help:
                    HelpWindow("info", layout::kHelpMap, t_.MapHelp,
                               HelpColumn(kIcons, int(MapCommand::Car), int(MapCommand::Insurance)));
                    break;
            }
        } else if (in.event == WindowEvent::None) {
            // The hit areas sit 16 rows above the cities' marks: the mouse
            // itself is moved up as much before it is tested, as the map has
            // always done. Where two overlap, the later city wins.
            // A click on a city's name, outside every mark's area, chooses
            // it too.
            const gr::Point click = gr::MousePT;
            gr::MousePT.y = int16_t(gr::MousePT.y - layout::kCityHotAreaShift);
            int hit = -1;
            for (int i = 0; i < kolCity; ++i)
                if (gr::PtInRect(areas[size_t(i)], gr::MousePT)) hit = i;
            for (int i = 0; i < kolCity && hit == -1; ++i)
                if (gr::PtInRect(names[size_t(i)], click)) hit = i;
            if (hit != -1) sel = int16_t(hit);
        }
        if (sel != -1) drawMark(kYellow);
        map.ShowInTitle(MapStatus(sel, t));
        showPrice();
        ready = sel != -1 && t != -1 &&
                Quest(layout::kQuest, t_.TripQuestion + NameCity()[size_t(sel)] + t_.TripQuestionTail);
        if (ready) break;
    }
    gr::DeleteObject(mark);
    if (!ready) return std::nullopt;
    choice.transport = t;
    map.Close();
    return choice;
}

void TravelAgency::ShowPrice(const TCity& city, int16_t transport, bool insure) {
    const TAgent& a = *session_.Game().Agent;
    const gr::Rect room = layout::IconBarRoom(layout::kMap, 6);
    const gr::Point first{room.left, room.top + layout::kNoteMargin};
    const gr::Point second{room.left, first.y + layout::kNoteLineStep};
    const std::optional<Fares> plain = TripQuote(a, city, transport, false);
    if (!plain) {
        IconBarNote(room, {{first, t_.Here}});
        return;
    }
    const Fares paid = TripQuote(a, city, transport, insure).value_or(*plain);
    std::string fares = t_.PriceFare + IntText(paid.Pass) + t_.PriceBaggage + IntText(plain->Bag);
    fares += insure ? t_.PriceInsurance + IntText(paid.Bag - plain->Bag) : t_.PriceUninsured;
    const std::string total = t_.PriceTotal + IntText(paid.Pass + paid.Bag) + t_.PriceWeeks +
                              NumText(TripWeeks(transport)) + t_.PriceWeeksTail;
    IconBarNote(room, {{first, fares}, {second, total}});
}

// The journey once paid for: the weeks on the way, the welcome, the risks
// and the weeks after arrival.
void TravelAgency::Journey(TCity& city, const Fares& fares, int16_t transport, bool insure) {
    TGameState& g = session_.Game();
    TAgent& a = *g.Agent;
    g.CurCity = g.SelCity;
    session_.MoneyOut();
    auto weeks = [&](bool quiet) {
        for (int k = 0; k < TripHalfWeeks(transport); ++k) TurnScreen(session_).JourneyWeek(quiet);
    };
    weeks(false);

    // The welcome is as wide as its longest line needs (the greeting with the
    // longest name), on the screen.
    const std::vector<std::string> welcomeLines{
        " ", t_.Greeting + city.Name, " ", t_.Costs, t_.Fare + IntText(fares.Pass), t_.Baggage + IntText(fares.Bag)};
    Window welcome = session_.Windows().Open({.key = "welcome",
                                              .placement = FittedTo(layout::kWelcome, welcomeLines),
                                              .title = t_.Welcome + city.Name,
                                              .lines = welcomeLines});
    welcome.Draw();
    PutBMP(welcome.Dc(), layout::kWorkPicture.x, layout::kWorkPicture.y, CityPicture(g.CurCity), true);
    Hold(welcome);

    const WindowColours red{kStandardColours.frame, kStandardColours.inner, int32_t(kRed), kStandardColours.titleText};
    Window chronicle = session_.Windows().Open(
        {.key = "bad", .placement = layout::kNotice, .title = t_.ChronicleTitle, .lines = {" "}, .colours = red});
    const TTripRisks risks = TripRisks(a, insure, LosesOnEveryTrip(g.Args));
    std::vector<std::string> lines{" "};
    if (risks.Theft) {
        lines.insert(lines.end(), t_.Theft.begin(), t_.Theft.end());
        session_.MoneyOut();
    }
    if (risks.Loss && !risks.Insured) {
        lines.push_back(t_.Lost);
        lines.push_back(t_.LostValue + IntText(risks.Value) + t_.LostValueTail);
    }
    chronicle.SetLines(lines);
    if (risks.Event()) {
        chronicle.Draw();
        PutBMP(chronicle.Dc(), layout::kWorkPicture.x, layout::kWorkPicture.y, "crime.bmp", true);
        Hold(chronicle);
    } else {
        chronicle.Close();
    }
    weeks(true);
}

bool TravelAgency::MoveInOtherCity() {
    TGameState& g = session_.Game();
    const std::optional<Choice> choice = ChooseTrip();
    if (!choice) return false;
    TCity& city = *g.Country->At(g.SelCity);
    const TripBill bill = SetOut(*g.Agent, city, choice->transport, choice->insure);
    switch (bill.result) {
        case Trip::SameCity: MessageStr(layout::kMsg, t_.AlreadyHere); break;
        case Trip::NoMoney: MessageStr(layout::kMsg, t_.NoMoney); break;
        case Trip::Made: Journey(city, bill.fares, choice->transport, choice->insure); break;
    }
    return TripUsesWeek(bill.result);
}
