#include "screens/stock_screen.h"

#include "market/agent.h"
#include "market/stock.h"
#include "market/world.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "screens/screen_loop.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"

namespace {

constexpr const char* kIcons = "s";      // menus1.bmp .. menus4.bmp
constexpr const char* kInfoIcons = "l";  // the information's menul1.bmp, menul2.bmp
constexpr gr::Colour kLightGrey = gr::RGB(192, 192, 192);

// The cash as the exchange writes it: 0.00 when there is none or a debt.
std::string CashFigure(double fortune) { return fortune > 0 ? Fix2(fortune) : "0.00"; }

}  // namespace

Exchange::Exchange(Session& session)
    : session_(session), t_(session.Texts().Exchange), table_(session.Texts().LotTable) {}

std::string Exchange::CashLine(double fortune) const { return t_.CashHead + CashFigure(fortune) + t_.CashTail; }

void Exchange::InStock(TAgent& a) {
    Window stock = session_.Windows().Open({.key = "stock",
                                            .type = WinSet({SYSTEM_MENU}),
                                            .placement = layout::kBuilding,
                                            .title = t_.Title,
                                            .iconSet = kIcons,
                                            .icons = 4});
    stock.Draw();
    ShowScene("stock.pcx", layout::kBuildingScene);
    DrawBoard(*a.Place->Stock);
    RunWindow<ExchangeCommand>(session_, stock, [&](ExchangeCommand c) {
        switch (c) {
            case ExchangeCommand::Buy: Buy(a); break;
            case ExchangeCommand::Sell: Sell(a); break;
            case ExchangeCommand::Clearance: Clearance(a); break;
            case ExchangeCommand::Help: HelpWindow("info", layout::kHelp, t_.Help, HelpColumn(kIcons, 1, 3)); break;
        }
        DrawBoard(*a.Place->Stock);  // the deal moved the lists
    });
}

// Selling and clearance need lots to put on the exchange, and no more than
// eight of them; otherwise the player is told why.
bool Exchange::MayPutLots(const TAgent& a) {
    switch (CanPutLotsOnExchange(a)) {
        case LotsOnExchange::Allowed: return true;
        case LotsOnExchange::NoLots: MessageStr(layout::kMsg, t_.NoGoods); break;
        case LotsOnExchange::TooMany: MessageStr(layout::kMsgLong, t_.TooManyLots); break;
    }
    return false;
}

void Exchange::Buy(TAgent& a) {
    TStock& stock = *a.Place->Stock;
    strArr rows = table_.Rows(*stock.LotCollHave);
    if (rows.size() == 0) {
        MessageStr(layout::kMsg, t_.NoOffers);
        return;
    }
    Window offers = session_.Windows().Open({.key = "lotin",
                                             .placement = layout::kOffers,
                                             .title = t_.OffersTitle,
                                             .lines = table_.WithHead({CashLine(a.Fortune)})});
    WindowEvent event = WindowEvent::None;
    do {
        offers.SetLine(0, CashLine(a.Fortune));
        offers.Draw();
        const int k = table_.Choose(offers, layout::kLotRowsBelowText, rows);
        // Refused, the offers are chosen from again at once.
        if (k > 0 && !Quest(layout::kQuest, t_.BuyQuestion)) continue;
        if (k > 0) {
            switch (BuyOffered(a, k - 1)) {
                case Purchase::Bought: session_.MoneyOut(); break;
                case Purchase::NoRoom:
                    MessageStr(layout::kMsgLong, t_.NoRoom,
                               t_.FullHead + IntText(a.LotCollHave->Limit()) + t_.FullTail);
                    break;
                case Purchase::NoMoney: {
                    const TLot& lot = *stock.LotCollHave->At(k - 1);  // the refused lot stays where it was
                    MessageStr(
                        layout::kMsg, t_.NoDeal,
                        t_.PriceHead + Fix2(lot.CostBatch) + t_.PriceCash + CashFigure(a.Fortune) + t_.PriceTail);
                    break;
                }
            }
            rows = table_.Rows(*stock.LotCollHave);
            // Offers left: drawn and chosen from again at once, so that the
            // player's next click on a row asks. The empty table waits, the
            // cash line as the deal left it.
            if (rows.size() > 0) continue;
            offers.SetLine(0, CashLine(a.Fortune));
            offers.Draw();
        }
        event = offers.Next();
    } while (event != WindowEvent::Closed && rows.size() != 0);
    // The window goes with the last offer, unless the player has closed it.
}

void Exchange::Sell(TAgent& a) {
    TStock& stock = *a.Place->Stock;
    strArr wanted = table_.Rows(*stock.LotCollDemand);
    if (wanted.size() == 0) {
        MessageStr(layout::kMsg, t_.NoBuyers);
        return;
    }
    Window buyers = session_.Windows().Open({.key = "lotout",
                                             .type = WinSet({EMPTY_SPACE}),
                                             .placement = layout::kWanted,
                                             .title = t_.WantedTitle,
                                             .lines = table_.Head()});
    buyers.Draw();
    table_.Show(buyers, layout::kLotRowsBelowHead, wanted);
    strArr mine = table_.Rows(*a.LotCollHave);
    if (!MayPutLots(a)) return;
    Window lots = session_.Windows().Open(
        {.key = "lotin", .placement = layout::kMine, .title = t_.MineTitle, .lines = table_.Head()});
    lots.Draw();
    // Each buyer of the kind is offered to the player in turn.
    // When the buyers take only part of the lot, the question says how much.
    int chosen = 0;
    const auto askToSell = [&](int, const TLot& buyer) {
        const TLot& lot = *a.LotCollHave->At(chosen);
        const double taken = UnitsSold(lot, buyer);
        const std::string note =
            taken < lot.VolumeBatch ? t_.TakenHead + IntText(taken) + t_.TakenOf + IntText(lot.VolumeBatch) : "";
        return Quest(layout::kSaleQuest, t_.SaleHead + Fix2(buyer.CostBatch / buyer.VolumeBatch) + t_.SaleTail, note);
    };
    // Both tables as a sale left them, the player's lots in front: true when
    // both have rows left, to be drawn and chosen from again at once.
    const auto tablesLeft = [&] {
        wanted = table_.Rows(*stock.LotCollDemand);
        mine = table_.Rows(*a.LotCollHave);
        if (wanted.size() > 0 && mine.size() > 0) return true;
        buyers.BringForward();
        table_.Show(buyers, layout::kLotRowsBelowHead, wanted);
        lots.BringForward();
        table_.Show(lots, layout::kLotRowsBelowHead, mine);
        return false;
    };
    WindowEvent event = WindowEvent::None;
    do {
        buyers.BringForward();
        wanted = table_.Rows(*stock.LotCollDemand);
        table_.Show(buyers, layout::kLotRowsBelowHead, wanted);
        lots.BringForward();
        mine = table_.Rows(*a.LotCollHave);
        const int k = table_.Choose(lots, layout::kLotRowsBelowHead, mine);
        if (k > 0) {
            // Whatever the answer, the next click on a row acts at once.
            if (!Quest(layout::kQuest, t_.SellQuestion)) continue;
            chosen = k - 1;
            const SaleBill sale = SellOwnLot(a, chosen, askToSell);
            if (!sale) {
                MessageStr(layout::kMsgBank, t_.NoDeal,
                           sale.result == Sale::NoBuyer ? t_.NoBuyerOfKind : t_.AllDeclined);
                continue;
            }
            session_.MoneyIn();
            if (tablesLeft()) continue;
            // The last buyer served: the player is told at once, below.
            if (wanted.size() == 0 && mine.size() > 0) break;
        }
        event = lots.Next();
    } while (event != WindowEvent::Closed && mine.size() != 0 && wanted.size() != 0);
    // The buyers are gone while the player still has lots to sell (the last
    // lot sold ends the sale without a word).
    if (wanted.size() == 0 && mine.size() > 0) MessageStr(layout::kMsg, t_.NoMoreBuyers);
    // Whichever of the two the player has not closed, each drawn once more
    // as it comes forward to close.
    for (Window* w : {&lots, &buyers}) {
        w->BringForward();
        w->Close();
    }
}

void Exchange::Clearance(TAgent& a) {
    if (!MayPutLots(a)) return;
    Window lots = session_.Windows().Open(
        {.key = "lotin", .placement = layout::kMine, .title = t_.ClearanceTitle, .lines = table_.Head()});
    WindowEvent event = WindowEvent::None;
    strArr mine;
    do {
        lots.Draw();
        mine = table_.Rows(*a.LotCollHave);
        const int k = table_.Choose(lots, layout::kLotRowsBelowHead, mine);
        if (k > 0 && !Quest(layout::kQuest, t_.ClearQuestion)) continue;
        if (k > 0) {
            ClearOwnLot(a, k - 1);
            session_.MoneyIn();
            mine = table_.Rows(*a.LotCollHave);
            if (mine.size() > 0) continue;  // chosen from again at once
            // The last lot cleared leaves the table empty at once.
            lots.Draw();
        }
        event = lots.Next();
    } while (event != WindowEvent::Closed && mine.size() != 0);
}

// One list of the exchange in a window of its own, until it is closed.
void Exchange::ShowList(const std::string& key, const std::string& title, const TLotColl& coll) {
    const gr::Rect at = layout::kStockList;
    Window list = session_.Windows().Open({.key = key,
                                           .placement = layout::Place(at.left, at.top, at.width(), t_.ListHeight),
                                           .title = title,
                                           .lines = table_.Head()});
    list.Draw();
    table_.ShowBox(list, layout::kLotRowsBelowHead, table_.Rows(coll));
    while (list.Next() != WindowEvent::Closed) {
    }
}

void Exchange::PutInfo(TStock& stock) {
    std::optional<Window> info = session_.Windows().OpenOnce({.key = "lotin",
                                                              .type = WinSet({SYSTEM_MENU}),
                                                              .placement = layout::kStockInfo,
                                                              .title = t_.InfoTitle,
                                                              .lines = t_.InfoLines,
                                                              .iconSet = kInfoIcons,
                                                              .icons = 2});
    if (!info) return;
    info->Draw();
    WindowInput<StockInfoCommand> in;
    do {
        in = info->Next<StockInfoCommand>();
        if (in.Is(StockInfoCommand::Offered)) ShowList("lothave", t_.OfferedTitle, *stock.LotCollHave);
        if (in.Is(StockInfoCommand::Wanted)) ShowList("lotdemand", t_.WantedListTitle, *stock.LotCollDemand);
    } while (in.event != WindowEvent::Closed);
}

// The board's rows under its title: the heads, then a kind of goods a row,
// as many as the board has room for; its name, the lowest price a unit is
// offered at, the highest one buyers pay.
void Exchange::DrawBoard(const TStock& stock) const {
    const gr::Rect r = layout::kExchangeBoard;
    gr::Handle dc = session_.Screen().Dscreen;
    const int left = r.left + layout::kBoardNameX, offered = r.left + layout::kBoardOfferedX,
              wanted = r.left + layout::kBoardWantedX;
    const auto row = [&](int y, const std::string& name, const std::string& offer, const std::string& bid,
                         gr::Colour nameColour, gr::Colour offerColour, gr::Colour bidColour) {
        gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
        gr::SetTextColor(dc, nameColour);
        gr::OutTextXY(dc, left, y, name);
        gr::SetTextJustify(dc, gr::RightText, gr::TopText);
        gr::SetTextColor(dc, offerColour);
        gr::OutTextXY(dc, offered, y, offer);
        gr::SetTextColor(dc, bidColour);
        gr::OutTextXY(dc, wanted, y, bid);
    };
    const auto price = [&](const std::optional<double>& p) { return p ? Fix2(*p) : t_.BoardNone; };
    PaintOnScreen(dc, r, kBlack, [&] {
        row(r.top, t_.BoardGoods, t_.BoardOffered, t_.BoardWanted, kLightGrey, kLightGrey, kLightGrey);
        int y = r.top + layout::kBoardRowHeight;
        for (const Quote& q : Quotes(stock)) {
            if (y + layout::kBoardRowHeight > r.bottom) break;
            // A price no lot gives stands in grey, as the heads do.
            row(y, q.Name, price(q.offered), price(q.wanted), kWhite, q.offered ? kYellow : kLightGrey,
                q.wanted ? kGreen : kLightGrey);
            y += layout::kBoardRowHeight;
        }
    });
}
