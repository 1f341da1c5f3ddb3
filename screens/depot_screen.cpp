// The warehouse screen, the warehouse's information window and the disaster
// window of the weekly turn.
#include "screens/depot_screen.h"

#include <memory>
#include <string>
#include <vector>

#include "market/agent.h"
#include "market/depot.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/monitor.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/edition.h"

namespace {

// The fee rate as the store dialog and (indented in the demo) the
// information window say it.
std::string FeeRateLine(const TDepot& depot, bool inInfo = false) {
    const auto& e = Edition().Depot;
    return (inInfo ? e.InfoFee : e.Fee) + Fix2(depot.CostKeep) + e.FeeTail;
}

void StoreDialog(TAgent& a, TDepot& depot) {
    int n = 0;
    strArr rows = LotRows(*a.LotCollHave, n);
    if (n == 0) {
        MessageStr(150, 150, "У Вас нет товаров для хранения."_cp);
        return;
    }
    OpenWindow("depin", WinSet({}), 5, 100, 495, 200, "Укажите товар для хранения"_cp,
               WithLotHead({FeeRateLine(depot)}));
    uint8_t cmd = 0;
    do {
        DrawCurrentWindow();
        int k = Menu(&Ocean, kLotRowsX, 45, kLotRowsWidth, 100, n, &rows);
        if (k > 0) {
            DepotStore stored = StoreOwnLot(a, depot, k - 1);
            if (stored == DepotStore::Full) MessageStr(100, 150, "На складе нет свободных мест."_cp);
            if (stored != DepotStore::Stored)
                MessageStr(Edition().Depot.CapacityX, 150, "Объем склада недостаточен для хранения Вашего товара."_cp);
            rows = LotRows(*a.LotCollHave, n);
            // Lots left: chosen from again at once, the next click on a row
            // stores. The last one stored leaves the table empty at once.
            if (n > 0) continue;
            DrawCurrentWindow();
            ListLotRows(45, rows, n);
        }
        WinMonitor(cmd);
    } while (cmd != 255 && n != 0);
    if (cmd != 255) DeleteWindow();
}

void Bill(const TakeOutBill& bill) {
    OpenWindow("ldep", WinSet({}), 50, 45, 400, 90, "Счет за хранение товара"_cp,
               {" ", "     Количество товара - "_cp + IntText(bill.Volume), " ",
                "     Плата за хранение - "_cp + IntText(bill.Fee)});
    DrawCurrentWindow();
    PutPicture(1, 1, "menu17.bmp");
    WaitWindowClosed();
}

void TakeOutDialog(TAgent& a, TDepot& depot) {
    if (depot.LotColl->Count() == 0) {
        MessageStr(100, 100, Edition().Depot.Empty);
        return;
    }
    OpenWindow("depout", WinSet({}), 5, 100, 395, 200,
               Edition().Depot.TakeTitle, LotTableHead());
    uint8_t cmd = 0;
    do {
        DrawCurrentWindow();
        int n = 0;
        strArr rows = LotRows(*depot.LotColl, n);
        int k = Menu(&Ocean, kLotRowsX, 33, kLotRowsWidth, 100, n, &rows);
        if (k > 0) {
            TakeOutBill bill = TakeOutLot(a, depot, k - 1);
            if (bill.result == TakeOut::NoMoney) {
                MessageStr(100, 100,
                           Edition().Depot.NoCashForFee);
            } else {
                decrease();
                Bill(bill);
                if (bill.result == TakeOut::PutBack)
                    MessageStr(50, 150, "Вы не смогли вывезти зту партию, и положили ее обратно."_cp);
            }
            rows = LotRows(*depot.LotColl, n);
            if (n > 0) continue;  // chosen from again at once
            // The last lot taken out leaves the table empty at once.
            DrawCurrentWindow();
            ListLotRows(33, rows, n);
        }
        WinMonitor(cmd);
    } while (cmd != 255 && depot.LotColl->Count() != 0);
    if (cmd != 255) DeleteWindow();
}

void InsuranceDialog(TAgent& a, TDepot& depot) {
    if (!Quest(&Ocean, Edition().Depot.InsuranceX, 100, "Страховать Ваши товары на этом складе ?"_cp)) {
        CancelInsurance(depot);
        return;
    }
    switch (Insure(a, depot)) {
        case Insurance::AlreadyInsured: MessageStr(100, 100, "Вы уже застраховали свои товары."_cp); break;
        case Insurance::NoMoney:
            MessageStr(100, 100,
                       Edition().Depot.NoInsuranceFee);
            break;
        case Insurance::Insured:
            decrease();
            MessageStr(100, 100,
                       Edition().Depot.Insured);
            break;
    }
}

}  // namespace

void InDepot(TAgent& a) {
    TDepot& depot = *a.Place->Depot;
    OpenWindow("depot", WinSet({SYSTEM_MENU}), 0, 45, 640, 305, "Склад"_cp, {}, TwoPageSave);
    SetIcons(4);
    DrawCurrentWindow();
    ShowScene("depot.pcx", 8, 105, 0, 0);
    for (;;) {
        uint8_t cmd = 0;
        WinMonitor(cmd);
        switch (cmd) {
            case 1: StoreDialog(a, depot); break;
            case 2: TakeOutDialog(a, depot); break;
            case 3: InsuranceDialog(a, depot); break;
            case 4:
                HelpWindow("info", 100, 70, Edition().Depot.HelpWidth, 170,
                           {" ", " ", "      положить товар на склад"_cp, " ", " ", "      взять товар со склада"_cp,
                            " ", " ", "      застраховать товары на складе"_cp},
                           HelpColumn("d", 1, 3));
                break;
            case 128: Monitor().PutInfo(); break;
            case 255:
                if (CurrentWindow()->Descriptor != "depot") return;
                break;
            default: break;
        }
    }
}

void PutInfo(TDepot& depot) {
    if (SelectWindow("depin")) return;
    int n = 0;
    strArr rows = LotRows(*depot.LotColl, n);
    const auto& e = Edition().Depot;
    OpenWindow("depin", WinSet({}), 110, 110, e.InfoWidth, 200, "Информация о складе"_cp,
               {e.FreeSpace + Fix2(depot.Volume) + e.Places, FeeRateLine(depot, true), n > 0 ? e.Goods : e.NoGoods});
    DrawCurrentWindow();
    if (n > 0) List(&Ocean, kLotRowsX, 40, kLotRowsWidth, 100, n, &rows);
}

void ShowDisaster(double value) {
    OpenColouredWindow("bad", WinSet({}), 90, 70, 410, 100, "Стихийное бедствие"_cp,
                       {" ", "        На складе у Вас испорчен не застрахованный"_cp,
                        "         товар стоимостью "_cp + Fix2(value) + " монет."_cp},
                       int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]), int32_t(kBlue), int32_t(Ocean[TitleText]));
    DrawCurrentWindow();
    PutPicture(1, 1, "tornado.bmp");
    WaitWindowClosed();
}
