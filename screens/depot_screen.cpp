// The warehouse screen and the warehouse's information window.
#include "screens/depot_screen.h"

#include <memory>
#include <string>
#include <vector>

#include "market/agent.h"
#include "market/depot.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/screen_loop.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "screens/edition.h"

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
        MessageStr(layout::kMsg, "У Вас нет товаров для хранения."_cp);
        return;
    }
    OpenWindow("depin", WinSet({}), layout::kDepotStore, "Укажите товар для хранения"_cp,
               WithLotHead({FeeRateLine(depot)}));
    uint8_t cmd = 0;
    do {
        DrawCurrentWindow();
        int k = ChooseLotRow(layout::kLotRowsBelowText, rows, n);
        if (k > 0) {
            DepotStore stored = StoreOwnLot(a, depot, k - 1);
            if (stored == DepotStore::Full) MessageStr(layout::kMsgDepotHigh, "На складе нет свободных мест."_cp);
            if (stored != DepotStore::Stored)
                MessageStr({Edition().Depot.CapacityX, layout::kMsgDepotTooBig.y}, "Объем склада недостаточен для хранения Вашего товара."_cp);
            rows = LotRows(*a.LotCollHave, n);
            // Lots left: chosen from again at once, the next click on a row
            // stores. The last one stored leaves the table empty at once.
            if (n > 0) continue;
            DrawCurrentWindow();
            ListLotRows(layout::kLotRowsBelowText, rows, n);
        }
        WinMonitor(cmd);
    } while (cmd != layout::kCmdClosed && n != 0);
    if (cmd != layout::kCmdClosed) DeleteWindow();
}

void Bill(const TakeOutBill& bill) {
    OpenWindow("ldep", WinSet({}), layout::kDepotBill, "Счет за хранение товара"_cp,
               {" ", "     Количество товара - "_cp + IntText(bill.Volume), " ",
                "     Плата за хранение - "_cp + IntText(bill.Fee)});
    DrawCurrentWindow();
    PutPicture(layout::kWorkPicture.x, layout::kWorkPicture.y, "menu17.bmp");
    WaitWindowClosed();
}

void TakeOutDialog(TAgent& a, TDepot& depot) {
    if (depot.LotColl->Count() == 0) {
        MessageStr(layout::kMsgHigh, Edition().Depot.Empty);
        return;
    }
    OpenWindow("depout", WinSet({}), layout::kDepotTake,
               Edition().Depot.TakeTitle, LotTableHead());
    uint8_t cmd = 0;
    do {
        DrawCurrentWindow();
        int n = 0;
        strArr rows = LotRows(*depot.LotColl, n);
        int k = ChooseLotRow(layout::kLotRowsBelowHead, rows, n);
        if (k > 0) {
            TakeOutBill bill = TakeOutLot(a, depot, k - 1);
            if (bill.result == TakeOut::NoMoney) {
                MessageStr(layout::kMsgHigh,
                           Edition().Depot.NoCashForFee);
            } else {
                decrease();
                Bill(bill);
                if (bill.result == TakeOut::PutBack)
                    MessageStr(layout::kMsgLong, "Вы не смогли вывезти зту партию, и положили ее обратно."_cp);
            }
            rows = LotRows(*depot.LotColl, n);
            if (n > 0) continue;  // chosen from again at once
            // The last lot taken out leaves the table empty at once.
            DrawCurrentWindow();
            ListLotRows(layout::kLotRowsBelowHead, rows, n);
        }
        WinMonitor(cmd);
    } while (cmd != layout::kCmdClosed && depot.LotColl->Count() != 0);
    if (cmd != layout::kCmdClosed) DeleteWindow();
}

void InsuranceDialog(TAgent& a, TDepot& depot) {
    if (!Quest({Edition().Depot.InsuranceX, layout::kDepotInsure.y}, "Страховать Ваши товары на этом складе ?"_cp)) {
        CancelInsurance(depot);
        return;
    }
    switch (Insure(a, depot)) {
        case Insurance::AlreadyInsured: MessageStr(layout::kMsgHigh, "Вы уже застраховали свои товары."_cp); break;
        case Insurance::NoMoney:
            MessageStr(layout::kMsgHigh,
                       Edition().Depot.NoInsuranceFee);
            break;
        case Insurance::Insured:
            decrease();
            MessageStr(layout::kMsgHigh,
                       Edition().Depot.Insured);
            break;
    }
}

}  // namespace

void InDepot(TAgent& a) {
    TDepot& depot = *a.Place->Depot;
    OpenWindow("depot", WinSet({SYSTEM_MENU}), layout::kBuilding, "Склад"_cp, {}, TwoPageSave);
    SetIcons(4);
    DrawCurrentWindow();
    ShowScene("depot.pcx", layout::kBuildingScene);
    InstitutionLoop("depot", [&](uint8_t cmd) {
        switch (cmd) {
            case 1: StoreDialog(a, depot); break;
            case 2: TakeOutDialog(a, depot); break;
            case 3: InsuranceDialog(a, depot); break;
            case 4:
                HelpWindow("info", layout::Place(layout::kHelpDepot.left, layout::kHelpDepot.top, Edition().Depot.HelpWidth, layout::kHelpDepot.height()),
                           {" ", " ", "      положить товар на склад"_cp, " ", " ", "      взять товар со склада"_cp,
                            " ", " ", "      застраховать товары на складе"_cp},
                           HelpColumn("d", 1, 3));
                break;
            default: break;
        }
    });
}

void PutInfo(TDepot& depot) {
    if (SelectWindow("depin")) return;
    int n = 0;
    strArr rows = LotRows(*depot.LotColl, n);
    const auto& e = Edition().Depot;
    OpenWindow("depin", WinSet({}), layout::Place(layout::kDepotInfo.left, layout::kDepotInfo.top, e.InfoWidth, layout::kDepotInfo.height()), "Информация о складе"_cp,
               {e.FreeSpace + Fix2(depot.Volume) + e.Places, FeeRateLine(depot, true), n > 0 ? e.Goods : e.NoGoods});
    DrawCurrentWindow();
    ListLotRows(layout::kLotRowsDepotInfo, rows, n);
}
