#include "screens/stock_screen.h"

#include "toolkit/format.h"
#include "screens/monitor.h"
#include "core/state.h"
#include "screens/windows.h"
#include "market/world.h"
#include "market/agent.h"
#include "market/stock.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "toolkit/proc.h"
#include "toolkit/edition.h"

std::string CashLine(double fortune) {
    return "Вы имеете "_cp + (fortune > 0 ? Fix2(fortune) : "0.00") +
           Edition().Stock.CashTail;
}

namespace {

// Selling and clearance need lots to put on the exchange, and no more than
// eight of them; otherwise the player is told why.
bool MayPutLots(const TAgent& a) {
    switch (CanPutLotsOnExchange(a)) {
        case LotsOnExchange::Allowed: return true;
        case LotsOnExchange::NoLots: MessageStr(150, 150, "У вас нет товара для продажи !"_cp); break;
        case LotsOnExchange::TooMany: MessageStr(50, 150, "На бирже Вы можете выставить не более 8 лотов !"_cp); break;
    }
    return false;
}

// The purchase window as the deal left it: the cash line and the offers
// still there.
void ShowOffers(const TAgent& a, const strArr& rows, int n) {
    *CurrentWindow()->TextCol->At(0) = CashLine(a.Fortune);
    DrawCurrentWindow();
    ListLotRows(45, rows, n);
}

void Buy(TAgent& a) {
    TStock& stock = *a.Place->Stock;
    int n = 0;
    strArr rows = LotRows(*stock.LotCollHave, n);
    if (n == 0) {
        MessageStr(150, 150, "Нет предложений."_cp);
        return;
    }
    OpenWindow("lotin", WinSet({}), 5, 100, 395, 200, "Предлагается к продаже лоты"_cp,
               WithLotHead({CashLine(a.Fortune)}));
    uint8_t cmd = 0;
    do {
        *CurrentWindow()->TextCol->At(0) = CashLine(a.Fortune);
        DrawCurrentWindow();
        int k = Menu(&Ocean, kLotRowsX, 45, kLotRowsWidth, 100, n, &rows);
        // Refused, the offers are chosen from again at once.
        if (k > 0 && !Quest(&Ocean, 150, 150, " Вы покупаете этот лот?"_cp)) continue;
        if (k > 0) {
            switch (BuyOffered(a, k - 1)) {
                case Purchase::Bought: decrease(); break;
                case Purchase::NoRoom: MessageStr(50, 150, "Сожалеем, но на сегодня торги закончены."_cp); break;
                case Purchase::NoMoney: MessageStr(150, 150, "Сделка не состоялась."_cp); break;
            }
            rows = LotRows(*stock.LotCollHave, n);
            // Offers left: drawn and chosen from again at once, so that the
            // player's next click on a row asks. The empty table waits.
            if (n > 0) continue;
            ShowOffers(a, rows, n);
        }
        WinMonitor(cmd);
    } while (cmd != 255 && n != 0);
    if (n == 0 && cmd != 255) DeleteWindow();
}

// Each buyer of the kind is offered to the player in turn.
bool AskToSell(int, const TLot& wanted) {
    return Quest(&Ocean, 50, 50,
                 "Вы хотите продать партию по "_cp + Fix2(wanted.CostBatch / wanted.VolumeBatch) +
                     Edition().Stock.SaleTail);
}

// Both tables of a sale as it left them, "lotin" the current window again:
// the buyers still wanting goods and the lots the player still has. True
// when both have rows left, to be drawn and chosen from again at once.
bool SaleTablesLeft(const TAgent& a, strArr& wanted, int& n, strArr& mine, int& m) {
    wanted = LotRows(*a.Place->Stock->LotCollDemand, n);
    mine = LotRows(*a.LotCollHave, m);
    if (n > 0 && m > 0) return true;
    SelectWindow("lotout");
    ListLotRows(33, wanted, n);
    SelectWindow("lotin");
    ListLotRows(33, mine, m);
    return false;
}

void Sell(TAgent& a) {
    TStock& stock = *a.Place->Stock;
    int n = 0, m = 0;
    strArr wanted = LotRows(*stock.LotCollDemand, n);
    if (n == 0) {
        MessageStr(150, 150, Edition().Stock.NoBuyers);
        return;
    }
    OpenWindow("lotout", WinSet({EMPTY_SPACE}), 5, 5, 395, 165, "На бирже имеются покупатели на лоты"_cp,
               LotTableHead());
    DrawCurrentWindow();
    List(&Ocean, kLotRowsX, 33, kLotRowsWidth, 100, n, &wanted);
    strArr mine = LotRows(*a.LotCollHave, m);
    if (!MayPutLots(a)) {
        DeleteWindow();
        return;
    }
    OpenWindow("lotin", WinSet({}), 5, 175, 395, 170, "Вы имеете лоты"_cp, LotTableHead());
    DrawCurrentWindow();
    uint8_t cmd = 0;
    do {
        SelectWindow("lotout");
        wanted = LotRows(*stock.LotCollDemand, n);
        List(&Ocean, kLotRowsX, 33, kLotRowsWidth, 100, n, &wanted);
        SelectWindow("lotin");
        mine = LotRows(*a.LotCollHave, m);
        if (n > 0) {
            int k = Menu(&Ocean, kLotRowsX, 33, kLotRowsWidth, 100, m, &mine);
            if (k > 0) {
                // Whatever the answer, the next click on a row acts at once.
                if (!Quest(&Ocean, 150, 150, Edition().Stock.SellQuestion)) continue;
                double cash = 0;
                if (!SellOwnLot(a, k - 1, cash, AskToSell)) {
                    MessageStr(70, 70, "Сделка не состоялась."_cp);
                    continue;
                }
                increase();
                if (SaleTablesLeft(a, wanted, n, mine, m)) continue;
            }
            WinMonitor(cmd);
        } else {
            MessageStr(150, 150,
                       Edition().Stock.NoMoreBuyers);
        }
    } while (cmd != 255 && m != 0 && n != 0);
    // Whichever of the two the player has not closed.
    for (const char* key : {"lotin", "lotout"})
        if (SelectWindow(key)) DeleteWindow();
}

void Clearance(TAgent& a) {
    int m = 0;
    strArr mine = LotRows(*a.LotCollHave, m);
    if (!MayPutLots(a)) return;
    OpenWindow("lotin", WinSet({}), 5, 175, 395, 170, "Распродажа Ваших товаров"_cp, LotTableHead());
    uint8_t cmd = 0;
    do {
        DrawCurrentWindow();
        mine = LotRows(*a.LotCollHave, m);
        int k = Menu(&Ocean, kLotRowsX, 33, kLotRowsWidth, 100, m, &mine);
        if (k > 0 && !Quest(&Ocean, 150, 150, Edition().Stock.ClearQuestion)) continue;
        if (k > 0) {
            ClearOwnLot(a, k - 1);
            increase();
            mine = LotRows(*a.LotCollHave, m);
            if (m > 0) continue;  // chosen from again at once
            // The last lot cleared leaves the table empty at once.
            DrawCurrentWindow();
            ListLotRows(33, mine, m);
        }
        WinMonitor(cmd);
    } while (cmd != 255 && m != 0);
    if (cmd != 255) DeleteWindow();
}

}  // namespace

void InStock(TAgent& a) {
    OpenWindow("stock", WinSet({SYSTEM_MENU}), 0, 45, 640, 305, "Биржа"_cp, {});
    SetIcons(4);
    DrawCurrentWindow();
    ShowScene("stock.pcx", 8, 105, 0, 0);
    for (;;) {
        uint8_t cmd = 0;
        WinMonitor(cmd);
        switch (cmd) {
            case 1: Buy(a); break;
            case 2: Sell(a); break;
            case 3: Clearance(a); break;
            case 4:
                HelpWindow("info", 100, 70, 270, 150,
                           {" ", " ", "      покупка товаров"_cp, " ", " ", "      продажа товаров"_cp, " ", " ",
                            "      распродажа"_cp},
                           HelpColumn("s", 1, 3));
                break;
            case 128: Monitor().PutInfo(); break;
            case 255:
                if (CurrentWindow()->Descriptor != "stock") return;
                break;
            default: break;
        }
    }
}

namespace {

// One list of the exchange in a window of its own, until it is closed.
void ShowLots(const std::string& key, const std::string& title, const TLotColl& coll) {
    OpenWindow(key, WinSet({}), 130, 130, 395, Edition().Stock.ListHeight, title, LotTableHead());
    DrawCurrentWindow();
    int n = 0;
    strArr rows = LotRows(coll, n);
    List(&Ocean, kLotRowsX, 33, kLotRowsWidth, 100, n, &rows);
    WaitWindowClosed();
}

}  // namespace

void PutInfo(TStock& stock) {
    if (SelectWindow("lotin")) return;
    OpenWindow(
        "lotin", WinSet({SYSTEM_MENU}), 110, 110, 450, 100,
        Edition().Stock.InfoTitle,
        {"Вы хотите получить информацию о предлагаемых лотах,"_cp, "или о лотах, на которые есть покупатели ?"_cp});
    SetIcons(2);
    DrawCurrentWindow();
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        switch (cmd) {
            case 1: ShowLots("lothave", "Имеются лоты"_cp, *stock.LotCollHave); break;
            case 2: ShowLots("lotdemand", "Требуются лоты"_cp, *stock.LotCollDemand); break;
            default: break;
        }
    } while (cmd != 255);
}
