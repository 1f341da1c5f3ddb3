/*
 * Runs the warehouse: its window of commands, the dialogs they open, and the information window
 * that the city's screen asks for. InDepot takes the depot from the agent's place and hands both
 * to a dialog. The dialogs only choose and report; StoreOwnLot, TakeOutLot, Insure and
 * CancelInsurance do the deals, and their results pick the message. The rows are read again after
 * each deal, since a row's number is used as its lot's index.
 */
#include "screens/depot_screen.h"

#include "market/agent.h"
#include "market/depot.h"
#include "market/world.h"
#include "screens/layout.h"
#include "screens/screen_loop.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"

namespace {

constexpr const char* kIcons = "d";                 // menud1.bmp .. menud4.bmp
constexpr const char* kBillPicture = "menu17.bmp";  // the street's icon of the warehouse

}  // namespace

Warehouse::Warehouse(Session& session)
    : session_(session), t_(session.Texts().Depot), table_(session.Texts().LotTable) {}

// The fee rate as the store dialog and the information window say it.
std::string Warehouse::FeeLine(const std::string& head, const TDepot& depot) const {
    // t_.PerDay is not in the line: both windows that show it write that after the line once they
    // are drawn.
    return head + Fix2(depot.CostKeep) + t_.FeeTail;
}

void Warehouse::InDepot(TAgent& a) {
    TDepot& depot = *a.Place->Depot;
    Window w = session_.Windows().Open({.key = "depot",
                                        .type = WinSet({SYSTEM_MENU}),
                                        .placement = layout::kBuilding,
                                        .title = t_.Title,
                                        .iconSet = kIcons,
                                        .icons = 4,
                                        .save = TwoPageSave});
    w.Draw();
    // Drawn after the window, so that the window does not paint over it.
    ShowScene("depot.pcx", layout::kBuildingScene);
    RunWindow<DepotCommand>(session_, w, [&](DepotCommand c) {
        switch (c) {
            case DepotCommand::Store: StoreDialog(a, depot); break;
            case DepotCommand::TakeOut: TakeOutDialog(a, depot); break;
            case DepotCommand::Insurance: InsuranceDialog(a, depot); break;
            case DepotCommand::Help: {
                // The width comes from the text table, to suit the words; the left edge, top and
                // height are the layout's.
                const gr::Rect at = layout::kHelpDepot;
                HelpWindow("info", layout::Place(at.left, at.top, t_.HelpWidth, at.height()), t_.Help,
                           HelpColumn(kIcons, int(DepotCommand::Store), int(DepotCommand::Insurance)));
                break;
            }
        }
    });
}

void Warehouse::StoreDialog(TAgent& a, TDepot& depot) {
    strArr rows = table_.Rows(*a.LotCollHave);
    if (rows.size() == 0) {
        MessageStr(layout::kMsg, t_.NothingToStore);
        return;
    }
    Window lots = session_.Windows().Open({.key = "depin",
                                           .placement = layout::kDepotStore,
                                           .title = t_.StoreTitle,
                                           .lines = table_.WithHead({FeeLine(t_.Fee, depot)})});
    WindowEvent event = WindowEvent::None;
    do {
        lots.Draw();
        lots.WriteAfterLine(0, t_.PerDay);
        // Choose counts rows from one and the lots are indexed from zero, so row 1 is lot 0. When
        // k is not above 0 nothing is stored, and the window's next event is taken instead.
        const int k = table_.Choose(lots, layout::kLotRowsBelowText, rows);
        if (k > 0) {
            const DepotStore stored = StoreOwnLot(a, depot, k - 1);
            // A full warehouse says so, and then that its room is too small
            // as well; the second message says why.
            if (stored == DepotStore::Full) MessageStr(layout::kMsgDepotHigh, t_.Full);
            if (stored != DepotStore::Stored)
                MessageStr({t_.TooLargeX, layout::kMsgDepotTooBig.y}, t_.TooLarge,
                           stored == DepotStore::Full ? t_.LotsHead + IntText(kDepotLots) + t_.LotsTail
                                                      : t_.VolumeHead + IntText(depot.Volume) + t_.VolumeTail);
            rows = table_.Rows(*a.LotCollHave);
            // Lots left: chosen from again at once, the next click on a row
            // stores. The last one stored leaves the table empty at once.
            if (rows.size() > 0) continue;
            lots.Draw();
            lots.WriteAfterLine(0, t_.PerDay);
            table_.Show(lots, layout::kLotRowsBelowText, rows);
        }
        // Reached when no row was chosen or the last lot has gone. rows is declared outside the
        // loop, so the condition sees it empty and ends the dialog.
        event = lots.Next();
    } while (event != WindowEvent::Closed && rows.size() != 0);
    // The window goes with the last lot stored, unless the player has closed it.
}

// Only reports, and holds until it is closed: the fee was settled in TakeOutLot, and a result of
// NoMoney does not come here.
void Warehouse::Bill(const TakeOutBill& bill) {
    Window w = session_.Windows().Open(
        {.key = "ldep",
         .placement = layout::kDepotBill,
         .title = t_.BillTitle,
         .lines = {" ", t_.BillVolume + IntText(bill.Volume), " ", t_.BillFee + IntText(bill.Fee)}});
    w.Draw();
    PutBMP(w.Dc(), layout::kWorkPicture.x, layout::kWorkPicture.y, kBillPicture, true);
    while (w.Next() != WindowEvent::Closed) {
    }
}

void Warehouse::TakeOutDialog(TAgent& a, TDepot& depot) {
    if (depot.LotColl->Count() == 0) {
        MessageStr(layout::kMsgHigh, t_.Empty);
        return;
    }
    Window lots = session_.Windows().Open(
        {.key = "depout", .placement = layout::kDepotTake, .title = t_.TakeTitle, .lines = table_.Head()});
    WindowEvent event = WindowEvent::None;
    do {
        lots.Draw();
        strArr rows = table_.Rows(*depot.LotColl);
        const int k = table_.Choose(lots, layout::kLotRowsBelowHead, rows);
        if (k > 0) {
            const TakeOutBill bill = TakeOutLot(a, depot, k - 1);
            if (bill.result == TakeOut::NoMoney) {
                // The refusal sets the fee beside the agent's cash; there is no bill and no
                // MoneyOut.
                MessageStr(layout::kMsgHigh, t_.NoCashForFee,
                           t_.FeeDue + Fix2(bill.Fee) + t_.FeeCash + Fix2(a.Fortune) + t_.FeeCashTail);
            } else {
                // PutBack comes this way too: the bill is shown first, then the message that the
                // lot went back, with the limit on what the agent carries.
                session_.MoneyOut();
                Bill(bill);
                if (bill.result == TakeOut::PutBack)
                    MessageStr(layout::kMsgLong, t_.PutBack,
                               t_.CarriedHead + IntText(a.LotCollHave->Limit()) + t_.CarriedTail);
            }
            rows = table_.Rows(*depot.LotColl);
            if (rows.size() > 0) continue;  // chosen from again at once
            // The last lot taken out leaves the table empty at once.
            lots.Draw();
            table_.Show(lots, layout::kLotRowsBelowHead, rows);
        }
        // The condition asks the depot itself, as rows ends with the loop's body. After the last
        // lot one more event is taken, and the dialog then ends whatever it was.
        event = lots.Next();
    } while (event != WindowEvent::Closed && depot.LotColl->Count() != 0);
}

void Warehouse::InsuranceDialog(TAgent& a, TDepot& depot) {
    if (!Quest({t_.InsureX, layout::kDepotInsure.y}, t_.InsureQuestion,
               t_.InsuranceFeeHead + IntText(kInsuranceFee) + t_.InsuranceFeeTail)) {
        // Answering no is more than a way out: it cancels the insurance, with no test here of
        // whether there was one.
        CancelInsurance(depot);
        return;
    }
    switch (Insure(a, depot)) {
        case Insurance::AlreadyInsured: MessageStr(layout::kMsgHigh, t_.AlreadyInsured); break;
        case Insurance::NoMoney: MessageStr(layout::kMsgHigh, t_.NoInsuranceFee); break;
        // The one result that calls MoneyOut; the other two only give a message.
        case Insurance::Insured:
            session_.MoneyOut();
            MessageStr(layout::kMsgHigh, t_.Insured);
            break;
    }
}

void Warehouse::PutInfo(TDepot& depot) {
    // Read once, as this window only shows the lots. An empty list also picks t_.NoGoods for the
    // third line.
    const strArr rows = table_.Rows(*depot.LotColl);
    const gr::Rect at = layout::kDepotInfo;
    std::optional<Window> info =
        session_.Windows().OpenOnce({.key = "depin",
                                     .placement = layout::Place(at.left, at.top, t_.InfoWidth, at.height()),
                                     .title = t_.InfoTitle,
                                     .lines = {t_.FreeSpace + Fix2(depot.Volume) + t_.Places,
                                               FeeLine(t_.InfoFee, depot), rows.size() > 0 ? t_.Goods : t_.NoGoods}});
    // OpenOnce can give no window; then there is nothing to draw or to wait for.
    if (!info) return;
    info->Draw();
    // Lines count from 0, so 1 is the fee line, the second of the three.
    info->WriteAfterLine(1, t_.PerDay);
    table_.Show(*info, layout::kLotRowsDepotInfo, rows);
    while (info->Next() != WindowEvent::Closed) {
    }
}
