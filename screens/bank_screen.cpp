#include "screens/bank_screen.h"

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "screens/monitor.h"
#include "screens/office_screen.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/edition.h"
#include "toolkit/mtextcol.h"
#include "toolkit/proc.h"

void PutInfo(TBank& bank) {
    if (!SelectWindow("banin")) {
        OpenWindow("banin", WinSet({}), layout::kBankInfo, "Информация о банке"_cp, {});
        DrawCurrentWindow();
        SetWindowLines(BankInfoLines(bank));
    }
    BankAdvertStep();
    DrawCurrentWindow();
}

namespace {

// The information window, the current one, drawn again with the bank as the
// deal has left it, before the bank says what was done.
void ShowDeal(const TBank& bank) {
    SetWindowLines(BankInfoLines(bank));
    DrawCurrentWindow();
}

// The demo's credit: no offer, no amount, no limit, no early repayment; the
// fixed loan every time the command is used.
void TakeDemoCredit(TBank& bank, double& Cash, double& Debt) {
    GrantDemoCredit(Cash, Debt);
    OpenWindow("bank", WinSet({}), layout::kDemoCredit, "Информация"_cp, DemoCreditLines(bank));
    DrawCurrentWindow();
    WaitWindowClosed();
}

}  // namespace

void TakeCredit(TBank& bank, double& Cash, double& Debt) {
    Cash = 0;
    Debt = 0;
    if (DemoEdition()) return TakeDemoCredit(bank, Cash, Debt);
    PutInfo(bank);
    if (bank.Credit == 0) {
        std::string text = CreditOffer(bank);
        if (SelectNum(layout::kBankEntry, "Мы можем предоставить Вам кредит не более "_cp, text)) {
            if (GrantCredit(bank, text, Cash, Debt)) {
                ShowDeal(bank);
                OpenWindow("bank", WinSet({}), layout::kCreditGranted, "Информация"_cp, CreditGrantedLines(bank, text));
                DrawCurrentWindow();
                WaitWindowClosed();
            } else {
                MessageStr(layout::kMsgBank, "Сожалеем, но такой суммы банк Вам дать не может."_cp);
            }
        }
    } else {
        OpenWindow("debt", WinSet({}), layout::kDebt, "Information",
                   {" ", " Для получения нового кредита Вы должны погасить"_cp, CreditDueLine(bank)});
        DrawCurrentWindow();
        if (Quest(layout::kRepayQuest, "Вы хотите досрочно погасить кредит ?"_cp)) {
            const double credit = bank.Credit, interest = CreditInterest(bank);
            RepayCredit(bank, Cash, Debt);
            OpenWindow("debt", WinSet({}), layout::kDebt, "Информация"_cp,
                       {" ", "Вы погасили кредит в "_cp + Fix2(credit), "Взыскан процент "_cp + Fix2(interest)});
            DrawCurrentWindow();
            WaitWindowClosed();
        }
        DeleteWindow();
    }
    DeleteWindow();
}

// The demo's deposit, withdrawal and currency commands are empty: nothing is
// asked or moved, and the visitor is told where to find them.
namespace {
void FullEditionOnly() { MessageStr(layout::kMsgHigh, "  Счета и валюта есть только в полной версии игры."_cp); }
}  // namespace

void PutAccount(TBank& bank, double Cash, double& Amount) {
    Amount = 0;
    if (DemoEdition()) return FullEditionOnly();
    PutInfo(bank);
    std::string text;
    if (SelectNum(layout::kBankEntry, "Какую сумму Вы хотели бы положить на счет ?"_cp, text)) {
        if (Deposit(bank, Cash, text, Amount)) {
            ShowDeal(bank);
            MessageStr(layout::kMsgBank, "Вы положили на счет "_cp + text);
        } else {
            MessageStr(layout::kMsgBankRefused, "Сожалеем, но такой суммы у Вас нет."_cp);
        }
    }
    DeleteWindow();
}

void GetAccount(TBank& bank, double& Amount) {
    Amount = 0;
    if (DemoEdition()) return FullEditionOnly();
    PutInfo(bank);
    std::string text = IntText(bank.Account);
    if (SelectNum(layout::kBankEntry, "Какую сумму Вы хотели бы взять со счета ?"_cp, text)) {
        switch (Withdraw(bank, text, Amount)) {
            case Withdrawal::Done:
                ShowDeal(bank);
                MessageStr(layout::kMsgBank, "Вы взяли со счета "_cp + text);
                break;
            case Withdrawal::NotThere: MessageStr(layout::kMsgBankRefused, "Сожалеем, но такой суммы у Вас на счету нет."_cp); break;
            case Withdrawal::Zero: MessageStr(layout::kMsgBankRefused, ZeroAmountText()); break;
        }
    }
    DeleteWindow();
}

namespace {

// The currency dialog of a purchase or a sale: the units asked for, the
// rule's answer, and a refusal in the bank's words. A cancelled dialog leaves
// both amounts 0.
template <class Rule>
void CurrencyDialog(TBank& bank, const std::string& prompt, const std::string& badAmount, double& Units,
                    double& Money, Rule rule) {
    if (DemoEdition()) {
        Units = 0;
        Money = 0;
        return FullEditionOnly();
    }
    PutInfo(bank);
    std::string text;
    if (!SelectNum(layout::kBankEntry, prompt, text)) {
        Units = 0;
        Money = 0;
    } else {
        switch (rule(bank, text, Units, Money)) {
            case Currency::Done: break;
            case Currency::BadAmount: MessageStr(layout::kMsgHigh, badAmount); break;
            case Currency::NotEnough: MessageStr(layout::kMsgHigh, "У Вас нет такой суммы."_cp); break;
        }
    }
    DeleteWindow();
}

}  // namespace

void BuyDoll(TBank& bank, double& Units, double& Money) {
    CurrencyDialog(bank, "Какую сумму Вы хотели бы купить ?"_cp, "Такую сумму мы не можем продать."_cp, Units,
                   Money, BuyCurrency);
}

void SaleDoll(TBank& bank, double& Units, double& Money) {
    CurrencyDialog(bank, "Какую сумму Вы хотели бы продать ?"_cp, "Такую сумму мы не можем купить."_cp, Units,
                   Money, SellCurrency);
}

namespace {

// The transfer window, one icon per city: money sent to the city chosen
// (outward) or fetched from it into this bank.
void MoveMoney(TAgent& a, bool outward) {
    TGameState& g = Game();
    // The icons are the cities' coats of arms: the key under the text names them.
    std::vector<std::string> lines{outward ? "Вы можете переслать деньги в любой город."_cp
                                           : "Вы можете получить деньги со счета в любом городе."_cp,
                                   ByEdition("Минимальная сумма - 1 миллион монет."_cp, "Минимальная сумма - 1 млн."_cp),
                                   "Коммисионный сбор - 0.5% от суммы."_cp};
    for (const std::string& l : CityKeyLines(66)) lines.push_back(l);
    OpenWindow("imove", WinSet({SYSTEM_MENU}), layout::kTransfer, "Перевод денег"_cp, lines);
    SetIcons(kolCity);
    DrawCurrentWindow();
    TBank& here = *a.Place->Bank;
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        if (cmd < 1 || cmd > kolCity) continue;
        const int c = cmd - 1;
        TBank& there = *g.Country->At(c)->Bank;
        TBank& from = outward ? here : there;
        TBank& to = outward ? there : here;
        if (c == g.CurCity) {
            MessageStr(layout::kMsgHigh, "Ваши деньги находятся в этом городе."_cp);
            continue;
        }
        if (MayTransfer(from, to) == Transfer::NoMillion) {
            MessageStr(layout::kMsgHigh, "У Вас нет 1 млн. на счету."_cp);
            continue;
        }
        const std::string sendTo = ByEdition("Пересылать деньги в г. "_cp, "Пересылать деньги в г."_cp);
        const std::string sendFrom = ByEdition("Пересылать деньги из г. "_cp, "Пересылать деньги из г."_cp);
        if (!Quest(layout::kQuestHigh, (outward ? sendTo : sendFrom) + NameCity()[c] + "?")) continue;
        std::string text = IntText(from.Account);
        if (!SelectNum(layout::kBankEntry,
                       ByEdition(" Какую сумму Вы хотели бы переслать ? "_cp, " Какую сумму Вы хотели бы переслать "_cp),
                       text))
            continue;
        double fee = 0;
        if (!TransferDeposit(from, to, a, text, fee)) {
            MessageStr(layout::kMsgHigh, "У Вас нет такой суммы на счету."_cp);
            continue;
        }
        OpenWindow(
            "ni", WinSet({}), layout::kTransferDone, "Информация"_cp,
            {outward ? ByEdition("Деньги переведены на Ваш счет в г. "_cp, "Деньги переведены на Ваш счет в г."_cp) +
                           g.Country->At(c)->Name
                     : "Деньги переведены на Ваш счет в нашем банке"_cp,
             "Взыскан коммисионный сбор "_cp + IntText(fee) + " монет."_cp});
        DrawCurrentWindow();
        WaitWindowClosed();
    } while (cmd != layout::kCmdClosed);
}

}  // namespace

void InBank(TAgent& a) {
    double Amount = 0;
    OpenWindow("bank", WinSet({SYSTEM_MENU}), layout::kBuilding, "Банк"_cp, {}, TwoPageSave);
    SetIcons(8);
    DrawCurrentWindow();
    ShowScene("bank.pcx", layout::kBuildingScene);
    SetHotArea(CurrentWindow()->ZUserProc[1], layout::kBankCounter);
    CurrentWindow()->MsWorkProc[1] = [](WinPtr) { PutInfo(*Game().Agent->Place->Bank); };
    TBank& bank = *a.Place->Bank;
    for (;;) {
        uint8_t cmd = 0;
        WinMonitor(cmd);
        switch (cmd) {
            case 1:
                GetAccount(bank, Amount);
                a.Fortune += Amount;
                a.Account -= Amount;
                if (Amount > 0) increase();
                break;
            case 2:
                PutAccount(bank, a.Fortune, Amount);
                a.Fortune -= Amount;
                a.Account += Amount;
                if (Amount > 0) decrease();
                break;
            case 3: {
                double debt = 0;
                TakeCredit(bank, Amount, debt);
                a.Fortune += Amount;
                a.Credit += debt;
                if (Amount > 0) increase();
                if (Amount < 0) decrease();
                break;
            }
            case 4: {
                double units = 0;
                Amount = a.Fortune;
                BuyDoll(bank, units, Amount);
                a.Valute += units;
                a.Fortune -= Amount;
                if (Amount > 0) decrease();
                break;
            }
            case 5: {
                double units = a.Valute;
                SaleDoll(bank, units, Amount);
                a.Valute -= units;
                a.Fortune += Amount;
                if (Amount > 0) increase();
                break;
            }
            case 6: MoveMoney(a, true); break;
            case 7: MoveMoney(a, false); break;
            case 8: {
                // The demo's narrower window draws its second column further left.
                std::vector<HelpIcon> icons = HelpColumn("b", 1, 3);
                for (const HelpIcon& i : HelpColumn("b", 4, 6, DemoEdition() ? 250 : 330)) icons.push_back(i);
                icons.push_back({"menub7.bmp", DemoEdition() ? 284 : 364, 80});
                if (DemoEdition())
                    HelpWindow("info", layout::kHelpBankDemo,
                               {" ", " ", "      снять деньги со счета         купить валюту"_cp, " ", " ",
                                "      положить деньги на счет       продать валюту"_cp, " ",
                                "                                        перевести деньги"_cp,
                                "      взять кредит                      со счета на счет"_cp},
                               icons);
                else
                    HelpWindow("info", layout::kHelpBankFull,
                               {" ", " ", "      снять деньги со счета                     купить валюту"_cp, " ", " ",
                                "      положить деньги на счет                   продать валюту"_cp, " ", " ",
                                "      взять кредит                                  перевести деньги"_cp},
                               icons);
                break;
            }
            case layout::kCmdStatus: Monitor().PutInfo(); break;
            case layout::kCmdClosed:
                if (CurrentWindow()->Descriptor != "bank") return;
                break;
            default: break;
        }
    }
}
