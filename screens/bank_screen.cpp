#include "screens/bank_screen.h"

#include <charconv>

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/rect.h"
#include "screens/bank_lines.h"
#include "screens/screen_loop.h"
#include "screens/session.h"
#include "screens/office_screen.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "screens/edition.h"
#include "toolkit/mtextcol.h"
#include "toolkit/proc.h"

std::optional<double> AmountOf(const std::string& typed) {
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::size_t first = typed.find_first_not_of('0');
    if (first != std::string::npos && typed.size() - first > std::size_t(kAmountDigits)) return std::nullopt;
    long long n = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), n);
    return double(n);
}

void PutInfo(TBank& bank) {
    if (!SelectWindow("banin")) {
        OpenWindow("banin", WinSet({}), layout::kBankInfo, Edition().Bank.InfoTitle, {});
        DrawCurrentWindow();
        SetWindowLines(BankLines(Edition()).Info(bank));
    }
    BankAdvertStep();
    DrawCurrentWindow();
}

namespace {

// The information window, the current one, drawn again with the bank as the
// deal has left it, before the bank says what was done.
void ShowDeal(const TBank& bank) {
    SetWindowLines(BankLines(Edition()).Info(bank));
    DrawCurrentWindow();
}

}  // namespace

void TakeCredit(TAgent& a, TBank& bank, double& Cash) {
    Cash = 0;
    PutInfo(bank);
    if (bank.Credit == 0) {
        std::string text = IntText(CreditLimit(bank));  // "100000", or int(10 x deposit)
        if (SelectNum(layout::kBankEntry, "Мы можем предоставить Вам кредит не более "_cp, text)) {
            if (BorrowCredit(a, bank, AmountOf(text), Cash)) {
                ShowDeal(bank);
                OpenWindow("bank", WinSet({}), layout::kCreditGranted, "Информация"_cp, BankLines(Edition()).CreditGranted(bank, text));
                DrawCurrentWindow();
                WaitWindowClosed();
            } else {
                MessageStr(layout::kMsgBank, "Сожалеем, но такой суммы банк Вам дать не может."_cp);
            }
        }
    } else {
        OpenWindow("debt", WinSet({}), layout::kDebt, "Information",
                   {" ", " Для получения нового кредита Вы должны погасить"_cp, BankLines(Edition()).CreditDue(bank)});
        DrawCurrentWindow();
        if (Quest(layout::kRepayQuest, "Вы хотите досрочно погасить кредит ?"_cp)) {
            const double credit = bank.Credit, interest = CreditInterest(bank);
            RepayCreditEarly(a, bank, Cash);
            OpenWindow("debt", WinSet({}), layout::kDebt, "Информация"_cp,
                       {" ", "Вы погасили кредит в "_cp + Fix2(credit), "Взыскан процент "_cp + Fix2(interest)});
            DrawCurrentWindow();
            WaitWindowClosed();
        }
        DeleteWindow();
    }
    DeleteWindow();
}

void PutAccount(TAgent& a, TBank& bank, double& Amount) {
    Amount = 0;
    PutInfo(bank);
    std::string text;
    if (SelectNum(layout::kBankEntry, "Какую сумму Вы хотели бы положить на счет ?"_cp, text)) {
        if (DepositCash(a, bank, AmountOf(text), Amount)) {
            ShowDeal(bank);
            MessageStr(layout::kMsgBank, "Вы положили на счет "_cp + text);
        } else {
            MessageStr(layout::kMsgBankRefused, "Сожалеем, но такой суммы у Вас нет."_cp);
        }
    }
    DeleteWindow();
}

void GetAccount(TAgent& a, TBank& bank, double& Amount) {
    Amount = 0;
    PutInfo(bank);
    std::string text = IntText(bank.Account);
    if (SelectNum(layout::kBankEntry, "Какую сумму Вы хотели бы взять со счета ?"_cp, text)) {
        switch (WithdrawCash(a, bank, AmountOf(text), Amount)) {
            case Withdrawal::Done:
                ShowDeal(bank);
                MessageStr(layout::kMsgBank, "Вы взяли со счета "_cp + text);
                break;
            case Withdrawal::NotThere: MessageStr(layout::kMsgBankRefused, "Сожалеем, но такой суммы у Вас на счету нет."_cp); break;
            case Withdrawal::Zero: MessageStr(layout::kMsgBankRefused, Edition().Bank.ZeroAmount); break;
        }
    }
    DeleteWindow();
}

namespace {

// The currency dialog of a purchase or a sale: the units asked for, the
// rule's answer, and a refusal in the bank's words. A cancelled dialog leaves
// both amounts 0.
template <class Rule>
void CurrencyDialog(TAgent& a, TBank& bank, const std::string& prompt, const std::string& badAmount,
                    double& Units, double& Money, Rule rule) {
    PutInfo(bank);
    std::string text;
    if (!SelectNum(layout::kBankEntry, prompt, text)) {
        Units = 0;
        Money = 0;
    } else {
        switch (rule(a, bank, AmountOf(text), Units, Money)) {
            case Currency::Done: break;
            case Currency::BadAmount: MessageStr(layout::kMsgHigh, badAmount); break;
            case Currency::NotEnough: MessageStr(layout::kMsgHigh, "У Вас нет такой суммы."_cp); break;
        }
    }
    DeleteWindow();
}

}  // namespace

void BuyDoll(TAgent& a, TBank& bank, double& Units, double& Money) {
    CurrencyDialog(a, bank, "Какую сумму Вы хотели бы купить ?"_cp, "Такую сумму мы не можем продать."_cp, Units,
                   Money, BuyDollars);
}

void SaleDoll(TAgent& a, TBank& bank, double& Units, double& Money) {
    CurrencyDialog(a, bank, "Какую сумму Вы хотели бы продать ?"_cp, "Такую сумму мы не можем купить."_cp, Units,
                   Money, SellDollars);
}

namespace {

// The transfer window, one icon per city: money sent to the city chosen
// (outward) or fetched from it into this bank.
void MoveMoney(TAgent& a, bool outward) {
    TGameState& g = Game();
    // The icons are the cities' coats of arms: the key under the text names them.
    std::vector<std::string> lines{outward ? "Вы можете переслать деньги в любой город."_cp
                                           : "Вы можете получить деньги со счета в любом городе."_cp,
                                   Edition().Bank.TransferMinimum,
                                   "Коммисионный сбор - 0.5% от суммы."_cp};
    for (const std::string& l : CityKeyLines(66)) lines.push_back(l);
    OpenWindow("imove", WinSet({SYSTEM_MENU}), layout::kTransfer, "Перевод денег"_cp, lines);
    SetIcons(kolCity);
    DrawCurrentWindow();
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
        if (cmd < 1 || cmd > kolCity) continue;
        const int c = cmd - 1;
        const auto [from, to] = TransferWith(a, *g.Country->At(c), outward);
        switch (MayTransfer(from, to)) {
            case Transfer::SameCity: MessageStr(layout::kMsgHigh, "Ваши деньги находятся в этом городе."_cp); continue;
            case Transfer::NoMillion: MessageStr(layout::kMsgHigh, "У Вас нет 1 млн. на счету."_cp); continue;
            case Transfer::Allowed: break;
        }
        const TEdition& e = Edition();
        if (!Quest(layout::kQuestHigh, (outward ? e.Bank.SendTo : e.Bank.SendFrom) + NameCity()[c] + "?")) continue;
        std::string text = IntText(from.Account);
        if (!SelectNum(layout::kBankEntry, e.Bank.TransferPrompt, text))
            continue;
        double fee = 0;
        if (!TransferDeposit(from, to, a, AmountOf(text), fee)) {
            MessageStr(layout::kMsgHigh, "У Вас нет такой суммы на счету."_cp);
            continue;
        }
        OpenWindow(
            "ni", WinSet({}), layout::kTransferDone, "Информация"_cp,
            {outward ? e.Bank.TransferredTo +
                           g.Country->At(c)->Name
                     : "Деньги переведены на Ваш счет в нашем банке"_cp,
             "Взыскан коммисионный сбор "_cp + IntText(fee) + " монет."_cp});
        DrawCurrentWindow();
        WaitWindowClosed();
    } while (cmd != layout::kCmdClosed);
}

}  // namespace

void TBankCounter::TakeCredit(TAgent& a, TBank& bank, double& Cash) { ::TakeCredit(a, bank, Cash); }
void TBankCounter::PutAccount(TAgent& a, TBank& bank, double& Amount) { ::PutAccount(a, bank, Amount); }
void TBankCounter::GetAccount(TAgent& a, TBank& bank, double& Amount) { ::GetAccount(a, bank, Amount); }
void TBankCounter::BuyDoll(TAgent& a, TBank& bank, double& Units, double& Money) { ::BuyDoll(a, bank, Units, Money); }
void TBankCounter::SaleDoll(TAgent& a, TBank& bank, double& Units, double& Money) {
    ::SaleDoll(a, bank, Units, Money);
}

void InBank(TAgent& a) {
    TBankCounter& counter = Session().BankCounter();
    double Amount = 0;
    OpenWindow("bank", WinSet({SYSTEM_MENU}), layout::kBuilding, "Банк"_cp, {}, TwoPageSave);
    SetIcons(8);
    DrawCurrentWindow();
    ShowScene("bank.pcx", layout::kBuildingScene);
    SetHotArea(CurrentWindow()->ZUserProc[1], layout::kBankCounter);
    CurrentWindow()->MsWorkProc[1] = [](WinPtr) { PutInfo(*Game().Agent->Place->Bank); };
    TBank& bank = *a.Place->Bank;
    InstitutionLoop("bank", [&](uint8_t cmd) {
        switch (cmd) {
            case 1:
                counter.GetAccount(a, bank, Amount);
                if (Amount > 0) increase();
                break;
            case 2:
                counter.PutAccount(a, bank, Amount);
                if (Amount > 0) decrease();
                break;
            case 3:
                counter.TakeCredit(a, bank, Amount);
                if (Amount > 0) increase();
                if (Amount < 0) decrease();
                break;
            case 4: {
                double units = 0;
                counter.BuyDoll(a, bank, units, Amount);
                if (Amount > 0) decrease();
                break;
            }
            case 5: {
                double units = 0;
                counter.SaleDoll(a, bank, units, Amount);
                if (Amount > 0) increase();
                break;
            }
            case 6: MoveMoney(a, true); break;
            case 7: MoveMoney(a, false); break;
            case 8: {
                // A narrower window draws its second column further left.
                const auto& help = Edition().Bank;
                std::vector<HelpIcon> icons = HelpColumn("b", 1, 3);
                for (const HelpIcon& i : HelpColumn("b", 4, 6, help.HelpColumnX)) icons.push_back(i);
                icons.push_back({"menub7.bmp", help.HelpTransferX, 80});
                HelpWindow("info", layout::Place(help.HelpX, layout::kHelpBank.top, help.HelpWidth, layout::kHelpBank.height()), help.Help, icons);
                break;
            }
            default: break;
        }
    });
}
