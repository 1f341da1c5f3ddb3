#include "screens/stock_screen.h"

#include "toolkit/format.h"
#include "screens/screen_loop.h"
#include "core/state.h"
#include "screens/windows.h"
#include "market/world.h"
#include "market/agent.h"
#include "market/stock.h"
#include "platform/cp866.h"
#include "toolkit/proc.h"
#include "screens/edition.h"

std::string CashLine(double fortune) {
    return "Вы имеете "_cp + (fortune > 0 ? Fix2(fortune) : "0.00") +
           Edition().Exchange.CashTail;
}

namespace {

// Selling and clearance need lots to put on the exchange, and no more than
// eight of them; otherwise the player is told why.
bool MayPutLots(const TAgent& a) {
    switch (CanPutLotsOnExchange(a)) {
        case LotsOnExchange::Allowed: return true;
        case LotsOnExchange::NoLots: MessageStr(layout::kMsg, "У вас нет товара для продажи !"_cp); break;
        case LotsOnExchange::TooMany: MessageStr(layout::kMsgLong, "На бирже Вы можете выставить не более 8 лотов !"_cp); break;
    }
    return false;
}

// The purchase window as the deal left it: the cash line and the offers
// still there.
void ShowOffers(const TAgent& a, const strArr& rows, int n) {
    *CurrentWindow()->TextCol->At(0) = CashLine(a.Fortune);
    DrawCurrentWindow();
    ListLotRows(layout::kLotRowsBelowText, rows, n);
}

void Buy(TAgent& a) {
    TStock& stock = *a.Place->Stock;
    int n = 0;
    strArr rows = LotRows(*stock.LotCollHave, n);
    if (n == 0) {
        MessageStr(layout::kMsg, "Нет предложений."_cp);
        return;
    }
    OpenWindow("lotin", WinSet({}), layout::kOffers, "Предлагается к продаже лоты"_cp,
               WithLotHead({CashLine(a.Fortune)}));
    uint8_t cmd = 0;
    do {
        *CurrentWindow()->TextCol->At(0) = CashLine(a.Fortune);
        DrawCurrentWindow();
        int k = ChooseLotRow(layout::kLotRowsBelowText, rows, n);
        // Refused, the offers are chosen from again at once.
        if (k > 0 && !Quest(layout::kQuest, " Вы покупаете этот лот?"_cp)) continue;
        if (k > 0) {
            switch (BuyOffered(a, k - 1)) {
                case Purchase::Bought: decrease(); break;
                case Purchase::NoRoom: MessageStr(layout::kMsgLong, "Сожалеем, но на сегодня торги закончены."_cp); break;
                case Purchase::NoMoney: MessageStr(layout::kMsg, "Сделка не состоялась."_cp); break;
            }
            rows = LotRows(*stock.LotCollHave, n);
            // Offers left: drawn and chosen from again at once, so that the
            // player's next click on a row asks. The empty table waits.
            if (n > 0) continue;
            ShowOffers(a, rows, n);
        }
        WinMonitor(cmd);
    } while (cmd != layout::kCmdClosed && n != 0);
    if (n == 0 && cmd != layout::kCmdClosed) DeleteWindow();
}

// Each buyer of the kind is offered to the player in turn.
bool AskToSell(int, const TLot& wanted) {
    return Quest(layout::kSaleQuest,
                 "Вы хотите продать партию по "_cp + Fix2(wanted.CostBatch / wanted.VolumeBatch) +
                     Edition().Exchange.SaleTail);
}

// Both tables of a sale as it left them, "lotin" the current window again:
// the buyers still wanting goods and the lots the player still has. True
// when both have rows left, to be drawn and chosen from again at once.
bool SaleTablesLeft(const TAgent& a, strArr& wanted, int& n, strArr& mine, int& m) {
    wanted = LotRows(*a.Place->Stock->LotCollDemand, n);
    mine = LotRows(*a.LotCollHave, m);
    if (n > 0 && m > 0) return true;
    SelectWindow("lotout");
    ListLotRows(layout::kLotRowsBelowHead, wanted, n);
    SelectWindow("lotin");
    ListLotRows(layout::kLotRowsBelowHead, mine, m);
    return false;
}

void Sell(TAgent& a) {
    TStock& stock = *a.Place->Stock;
    int n = 0, m = 0;
    strArr wanted = LotRows(*stock.LotCollDemand, n);
    if (n == 0) {
        MessageStr(layout::kMsg, Edition().Exchange.NoBuyers);
        return;
    }
    OpenWindow("lotout", WinSet({EMPTY_SPACE}), layout::kWanted, "На бирже имеются покупатели на лоты"_cp,
               LotTableHead());
    DrawCurrentWindow();
    ListLotRows(layout::kLotRowsBelowHead, wanted, n);
    strArr mine = LotRows(*a.LotCollHave, m);
    if (!MayPutLots(a)) {
        DeleteWindow();
        return;
    }
    OpenWindow("lotin", WinSet({}), layout::kMine, "Вы имеете лоты"_cp, LotTableHead());
    DrawCurrentWindow();
    uint8_t cmd = 0;
    do {
        SelectWindow("lotout");
        wanted = LotRows(*stock.LotCollDemand, n);
        List(&Ocean, layout::kLotRowsX, layout::kLotRowsBelowHead, layout::kLotRowsWidth, layout::kLotRowsHeight, n, &wanted);
        SelectWindow("lotin");
        mine = LotRows(*a.LotCollHave, m);
        if (n == 0) break;
        int k = ChooseLotRow(layout::kLotRowsBelowHead, mine, m);
        if (k > 0) {
            // Whatever the answer, the next click on a row acts at once.
            if (!Quest(layout::kQuest, Edition().Exchange.SellQuestion)) continue;
            double cash = 0;
            if (!SellOwnLot(a, k - 1, cash, AskToSell)) {
                MessageStr(layout::kMsgBank, "Сделка не состоялась."_cp);
                continue;
            }
            increase();
            if (SaleTablesLeft(a, wanted, n, mine, m)) continue;
            // The last buyer served: the player is told at once, below.
            if (n == 0 && m > 0) break;
        }
        WinMonitor(cmd);
    } while (cmd != layout::kCmdClosed && m != 0 && n != 0);
    // The buyers are gone while the player still has lots to sell (the last
    // lot sold ends the sale without a word).
    if (n == 0 && m > 0) MessageStr(layout::kMsg, Edition().Exchange.NoMoreBuyers);
    // Whichever of the two the player has not closed.
    for (const char* key : {"lotin", "lotout"})
        if (SelectWindow(key)) DeleteWindow();
}

void Clearance(TAgent& a) {
    int m = 0;
    strArr mine = LotRows(*a.LotCollHave, m);
    if (!MayPutLots(a)) return;
    OpenWindow("lotin", WinSet({}), layout::kMine, "Распродажа Ваших товаров"_cp, LotTableHead());
    uint8_t cmd = 0;
    do {
        DrawCurrentWindow();
        mine = LotRows(*a.LotCollHave, m);
        int k = ChooseLotRow(layout::kLotRowsBelowHead, mine, m);
        if (k > 0 && !Quest(layout::kQuest, Edition().Exchange.ClearQuestion)) continue;
        if (k > 0) {
            ClearOwnLot(a, k - 1);
            increase();
            mine = LotRows(*a.LotCollHave, m);
            if (m > 0) continue;  // chosen from again at once
            // The last lot cleared leaves the table empty at once.
            DrawCurrentWindow();
            ListLotRows(layout::kLotRowsBelowHead, mine, m);
        }
        WinMonitor(cmd);
    } while (cmd != layout::kCmdClosed && m != 0);
    if (cmd != layout::kCmdClosed) DeleteWindow();
}

}  // namespace

void InStock(TAgent& a) {
    WindowManager windows;
    Window stock = windows.Open({.key = "stock", .type = WinSet({SYSTEM_MENU}), .placement = layout::kBuilding,
                                 .title = "Биржа"_cp, .iconSet = "s", .icons = 4});
    stock.Draw();
    ShowScene("stock.pcx", layout::kBuildingScene);
    RunWindow<ExchangeCommand>(stock, [&](ExchangeCommand c) {
        switch (c) {
            case ExchangeCommand::Buy: Buy(a); break;
            case ExchangeCommand::Sell: Sell(a); break;
            case ExchangeCommand::Clearance: Clearance(a); break;
            case ExchangeCommand::Help:
                HelpWindow("info", layout::kHelp,
                           {" ", " ", "      покупка товаров"_cp, " ", " ", "      продажа товаров"_cp, " ", " ",
                            "      распродажа"_cp},
                           HelpColumn("s", 1, 3));
                break;
        }
    });
}

namespace {

// One list of the exchange in a window of its own, until it is closed.
void ShowLots(const std::string& key, const std::string& title, const TLotColl& coll) {
    OpenWindow(key, WinSet({}), layout::Place(layout::kStockList.left, layout::kStockList.top, layout::kStockList.width(), Edition().Exchange.ListHeight),
               title, LotTableHead());
    DrawCurrentWindow();
    int n = 0;
    strArr rows = LotRows(coll, n);
    List(&Ocean, layout::kLotRowsX, layout::kLotRowsBelowHead, layout::kLotRowsWidth, layout::kLotRowsHeight, n, &rows);
    WaitWindowClosed();
}

}  // namespace

void PutInfo(TStock& stock) {
    WindowManager windows;
    std::optional<Window> info = windows.OpenOnce(
        {.key = "lotin", .type = WinSet({SYSTEM_MENU}), .placement = layout::kStockInfo,
         .title = Edition().Exchange.InfoTitle,
         .lines = {"Вы хотите получить информацию о предлагаемых лотах,"_cp, "или о лотах, на которые есть покупатели ?"_cp},
         .iconSet = "l", .icons = 2});
    if (!info) return;
    info->Draw();
    WindowInput<StockInfoCommand> in;
    do {
        in = info->Next<StockInfoCommand>();
        if (in.Is(StockInfoCommand::Offered)) ShowLots("lothave", "Имеются лоты"_cp, *stock.LotCollHave);
        if (in.Is(StockInfoCommand::Wanted)) ShowLots("lotdemand", "Требуются лоты"_cp, *stock.LotCollDemand);
    } while (in.event != WindowEvent::Closed);
}
