#include "screens/bank_screen.h"

#include <charconv>

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/world.h"
#include "screens/layout.h"
#include "screens/office_screen.h"
#include "screens/screen_loop.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"

namespace {

constexpr const char* kIcons = "b";          // menub1.bmp .. menub8.bmp
constexpr const char* kTransferIcons = "i";  // the cities' coats of arms, menui1.bmp .. menui6.bmp

}  // namespace

std::optional<double> AmountOf(const std::string& typed) {
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::size_t first = typed.find_first_not_of('0');
    if (first != std::string::npos && typed.size() - first > std::size_t(kAmountDigits)) return std::nullopt;
    long long n = 0;
    std::from_chars(typed.data(), typed.data() + typed.size(), n);
    return double(n);
}

Bank::Bank(Session& session) : session_(session), t_(session.Texts().Bank), lines_(session.Texts()) {}

void Bank::PutInfo(TBank& bank) {
    if (info_ && info_->IsOpen()) {
        info_->BringForward();
    } else {
        info_ = session_.Windows().Open({.key = "banin", .placement = layout::kBankInfo, .title = t_.InfoTitle});
        info_->Draw();
        info_->SetLines(lines_.Info(bank));
    }
    // The advert shows in the still empty window, which the figures then cover.
    Sponsor(session_).BankAdvertStep();
    info_->Draw();
}

void Bank::HoldInfo() {
    if (!info_ || !info_->IsOpen()) return;
    while (info_->Next() != WindowEvent::Closed) {
    }
}

// The information window drawn again with the bank as the deal has left it,
// before the bank says what was done.
void Bank::ShowDeal(const TBank& bank) {
    info_->SetLines(lines_.Info(bank));
    info_->Draw();
}

void Bank::CloseInfo() { info_.reset(); }

void Bank::Inform(const std::string& key, gr::Rect placement, const std::vector<std::string>& lines) {
    Window letter =
        session_.Windows().Open({.key = key, .placement = placement, .title = t_.Information, .lines = lines});
    letter.Draw();
    while (letter.Next() != WindowEvent::Closed) {
    }
}

double Bank::TakeCredit(TAgent& a, TBank& bank) {
    double cash = 0;
    PutInfo(bank);
    if (bank.Credit == 0) {
        // The offer: "100000", or int(10 x deposit).
        if (const auto typed = SelectNum(layout::kBankEntry, t_.CreditPrompt, IntText(CreditLimit(bank)))) {
            if (const std::optional<double> lent = BorrowCredit(a, bank, AmountOf(*typed))) {
                cash = *lent;
                ShowDeal(bank);
                Inform("bank", layout::kCreditGranted, lines_.CreditGranted(bank, *typed));
            } else {
                MessageStr(layout::kMsgBank, t_.CreditRefused);
            }
        }
    } else {
        Window debt = session_.Windows().Open({.key = "debt",
                                               .placement = layout::kDebt,
                                               .title = t_.DebtTitle,
                                               .lines = {" ", t_.Debt, lines_.CreditDue(bank)}});
        debt.Draw();
        if (Quest(layout::kRepayQuest, t_.RepayQuestion)) {
            const double credit = bank.Credit, interest = CreditInterest(bank);
            cash = RepayCreditEarly(a, bank);
            Inform("debt", layout::kDebt, {" ", t_.Repaid + Fix2(credit), t_.InterestTaken + Fix2(interest)});
        }
    }
    CloseInfo();
    return cash;
}

double Bank::PutAccount(TAgent& a, TBank& bank) {
    double amount = 0;
    PutInfo(bank);
    if (const auto typed = SelectNum(layout::kBankEntry, t_.DepositPrompt)) {
        if (const std::optional<double> put = DepositCash(a, bank, AmountOf(*typed))) {
            amount = *put;
            ShowDeal(bank);
            MessageStr(layout::kMsgBank, t_.Deposited + *typed);
        } else {
            MessageStr(layout::kMsgBankRefused, t_.NoSuchCash);
        }
    }
    CloseInfo();
    return amount;
}

double Bank::GetAccount(TAgent& a, TBank& bank) {
    double amount = 0;
    PutInfo(bank);
    if (const auto typed = SelectNum(layout::kBankEntry, t_.WithdrawPrompt, IntText(bank.Account))) {
        const WithdrawalBill taken = WithdrawCash(a, bank, AmountOf(*typed));
        amount = taken.Amount;
        switch (taken.result) {
            case Withdrawal::Done:
                ShowDeal(bank);
                MessageStr(layout::kMsgBank, t_.Withdrawn + *typed);
                break;
            case Withdrawal::NotThere: MessageStr(layout::kMsgBankRefused, t_.NoSuchDeposit); break;
            case Withdrawal::Zero: MessageStr(layout::kMsgBankRefused, t_.ZeroAmount); break;
        }
    }
    CloseInfo();
    return amount;
}

// The currency dialog of a purchase or a sale: the units asked for, the
// rule's answer, and a refusal in the bank's words. A cancelled or refused
// deal moves nothing.
template <typename Rule>
CurrencyDeal Bank::CurrencyDialog(TAgent& a, TBank& bank, const std::string& prompt, const std::string& badAmount,
                                  Rule rule) {
    CurrencyDeal deal;
    PutInfo(bank);
    if (const auto typed = SelectNum(layout::kBankEntry, prompt)) {
        const CurrencyBill bill = rule(a, bank, AmountOf(*typed));
        deal = {bill.Units, bill.Money};
        switch (bill.result) {
            case Currency::Done: break;
            case Currency::BadAmount: MessageStr(layout::kMsgHigh, badAmount); break;
            case Currency::NotEnough: MessageStr(layout::kMsgHigh, t_.NotEnough); break;
        }
    }
    CloseInfo();
    return deal;
}

CurrencyDeal Bank::BuyDoll(TAgent& a, TBank& bank) {
    return CurrencyDialog(a, bank, t_.BuyPrompt, t_.CannotSell, BuyDollars);
}

CurrencyDeal Bank::SaleDoll(TAgent& a, TBank& bank) {
    return CurrencyDialog(a, bank, t_.SellPrompt, t_.CannotBuy, SellDollars);
}

// The transfer window, one icon per city: money sent to the city chosen
// (outward) or fetched from it into this bank, until the window is closed.
void Bank::MoveMoney(TAgent& a, bool outward) {
    TGameState& g = session_.Game();
    // The icons are the cities' coats of arms: the key under the text names them.
    std::vector<std::string> lines{outward ? t_.SendIntro : t_.FetchIntro, t_.TransferMinimum, t_.Commission};
    for (const std::string& l : CityKeyLines(std::size_t(t_.CityKeyWidth), t_.CityKey)) lines.push_back(l);
    Window transfer = session_.Windows().Open({.key = "imove",
                                               .type = WinSet({SYSTEM_MENU}),
                                               .placement = layout::kTransfer,
                                               .title = t_.TransferTitle,
                                               .lines = lines,
                                               .iconSet = kTransferIcons,
                                               .icons = kolCity});
    transfer.Draw();
    // The command is the icon of a city, 1 for the first. The right button
    // does nothing here.
    WindowInput<int> in;
    do {
        in = transfer.Next<int>();
        if (in.event != WindowEvent::Command) continue;
        TCity& city = *g.Country->At(in.command - 1);
        const auto [from, to] = TransferWith(a, city, outward);
        switch (MayTransfer(from, to)) {
            case Transfer::SameCity: MessageStr(layout::kMsgHigh, t_.SameCity); continue;
            case Transfer::NoMillion: MessageStr(layout::kMsgHigh, t_.NoMillion); continue;
            case Transfer::Allowed: break;
        }
        if (!Quest(layout::kQuestHigh, (outward ? t_.SendTo : t_.SendFrom) + city.Name + t_.TransferQuestionTail))
            continue;
        const auto typed = SelectNum(layout::kBankEntry, t_.TransferPrompt, IntText(from.Account));
        if (!typed) continue;
        const std::optional<double> fee = TransferDeposit(from, to, a, AmountOf(*typed));
        if (!fee) {
            MessageStr(layout::kMsgHigh, t_.NoSuchTransfer);
            continue;
        }
        Inform("ni", layout::kTransferDone,
               {outward ? t_.TransferredTo + city.Name : t_.TransferredHere, t_.Fee + IntText(*fee) + t_.FeeTail});
    } while (in.event != WindowEvent::Closed);
}

void Bank::Help() {
    // A narrower window draws its second column further left; the transfer's
    // icon stands beside the last of that column.
    std::vector<HelpIcon> icons = HelpColumn(kIcons, 1, 3);
    for (const HelpIcon& i : HelpColumn(kIcons, 4, 6, t_.HelpColumnX)) icons.push_back(i);
    icons.push_back({IconFile(kIcons, 7), t_.HelpTransferX, icons.back().y});
    HelpWindow("info", layout::Place(t_.HelpX, layout::kHelpBank.top, t_.HelpWidth, layout::kHelpBank.height()),
               t_.Help, icons);
}

void Bank::InBank(TAgent& a) {
    TBankCounter& counter = session_.BankCounter();
    Window screen = session_.Windows().Open({.key = "bank",
                                             .type = WinSet({SYSTEM_MENU}),
                                             .placement = layout::kBuilding,
                                             .title = t_.Title,
                                             .iconSet = kIcons,
                                             .icons = 8,
                                             .save = TwoPageSave});
    screen.Draw();
    ShowScene("bank.pcx", layout::kBuildingScene);
    TBank& bank = *a.Place->Bank;
    // A click on the counter in the picture shows the bank's information.
    screen.AddClickArea(layout::kBankCounter, [&] { PutInfo(bank); });
    RunWindow<BankCommand>(session_, screen, [&](BankCommand c) {
        switch (c) {
            case BankCommand::Withdraw:
                if (counter.GetAccount(*this, a, bank) > 0) session_.MoneyIn();
                break;
            case BankCommand::Deposit:
                if (counter.PutAccount(*this, a, bank) > 0) session_.MoneyOut();
                break;
            case BankCommand::Credit: {
                const double cash = counter.TakeCredit(*this, a, bank);
                if (cash > 0) session_.MoneyIn();
                if (cash < 0) session_.MoneyOut();
                break;
            }
            case BankCommand::BuyCurrency:
                if (counter.BuyDoll(*this, a, bank).money > 0) session_.MoneyOut();
                break;
            case BankCommand::SellCurrency:
                if (counter.SaleDoll(*this, a, bank).money > 0) session_.MoneyIn();
                break;
            case BankCommand::SendMoney: MoveMoney(a, true); break;
            case BankCommand::FetchMoney: MoveMoney(a, false); break;
            case BankCommand::Help: Help(); break;
        }
    });
}

double TBankCounter::TakeCredit(Bank& screen, TAgent& a, TBank& bank) { return screen.TakeCredit(a, bank); }
double TBankCounter::PutAccount(Bank& screen, TAgent& a, TBank& bank) { return screen.PutAccount(a, bank); }
double TBankCounter::GetAccount(Bank& screen, TAgent& a, TBank& bank) { return screen.GetAccount(a, bank); }
CurrencyDeal TBankCounter::BuyDoll(Bank& screen, TAgent& a, TBank& bank) { return screen.BuyDoll(a, bank); }
CurrencyDeal TBankCounter::SaleDoll(Bank& screen, TAgent& a, TBank& bank) { return screen.SaleDoll(a, bank); }
