/*
 * Runs the bank's main window and the dialogs behind its icons. InBank hands deposits,
 * withdrawals, credits and currency deals to the session's counter, whose default forwards to the
 * matching dialog here; transfers and help are called directly. Such a dialog opens the
 * information window, takes typed text, parses it with AmountOf and lets a market rule decide,
 * whose result picks the message; early repayment asks a question instead. The amount returned
 * tells InBank whether money came in or went out. The dialogs share info_, so PutInfo must come
 * before ShowDeal, and CloseInfo comes last.
 */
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

// The digit test comes first, so signs, spaces and decimal points give no amount. Zero is an
// amount: "0" and "000" both return 0, and it is left to the caller's rule to refuse it.
std::optional<double> AmountOf(const std::string& typed) {
    if (typed.empty() || typed.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const std::size_t first = typed.find_first_not_of('0');
    // Leading zeros are not counted: "000123" has first = 3 and three significant digits, so it
    // gives 123. A text of zeros alone has no first significant digit and skips the length test.
    // Sixteen significant digits are refused.
    if (first != std::string::npos && typed.size() - first > std::size_t(kAmountDigits)) return std::nullopt;
    long long n = 0;
    // The result needs no check: the text is digits only with at most 15 significant ones, which
    // fits a long long and converts to a double exactly.
    std::from_chars(typed.data(), typed.data() + typed.size(), n);
    return double(n);
}

Bank::Bank(Session& session) : session_(session), t_(session.Texts().Bank), lines_(session.Texts()) {}

void Bank::PutInfo(TBank& bank) {
    // info_ can hold a window the player has already closed, so both tests are needed; in that
    // case a new window replaces the old one.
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
    // Returns at once when no information window was opened, or when it has been closed since.
    // Otherwise the loop drops other events until the closing one arrives.
    if (!info_ || !info_->IsOpen()) return;
    while (info_->Next() != WindowEvent::Closed) {
    }
}

// The information window drawn again with the bank as the deal has left it,
// before the bank says what was done.
void Bank::ShowDeal(const TBank& bank) {
    // info_ is used without a test, so a dialog must have called PutInfo before this and must not
    // have called CloseInfo yet.
    info_->SetLines(lines_.Info(bank));
    info_->Draw();
}

// Emptying info_ destroys the window object, so the next PutInfo opens a fresh one with current
// figures.
void Bank::CloseInfo() { info_.reset(); }

// Why what was typed is no amount: nothing typed, or too many digits.
std::string Bank::NoNumber(const std::string& typed) const { return typed.empty() ? t_.NothingTyped : t_.TooLong; }

// The deposit of a bank, as a refusal's reason: "На счету 5000.00 монет."
std::string Bank::DepositLine(const TBank& bank) const { return t_.DepositHead + Fix2(bank.Account) + t_.DepositTail; }

// Does not return until the letter is closed, so whatever the caller does next waits for the
// player.
void Bank::Inform(const std::string& key, gr::Rect placement, const std::vector<std::string>& lines) {
    Window letter =
        session_.Windows().Open({.key = key, .placement = placement, .title = t_.Information, .lines = lines});
    letter.Draw();
    while (letter.Next() != WindowEvent::Closed) {
    }
}

// The bank's running credit picks the branch: none leads to the offer of a loan, otherwise to
// early repayment. Cancelling the entry or declining the question leaves cash at 0, which InBank
// takes as nothing moved.
double Bank::TakeCredit(TAgent& a, TBank& bank) {
    double cash = 0;
    PutInfo(bank);
    if (bank.Credit == 0) {
        // The offer: "100000", or int(10 x deposit).
        if (const auto typed = SelectNum(layout::kBankEntry, t_.CreditPrompt, IntText(CreditLimit(bank)))) {
            const LoanBill lent = BorrowCredit(a, bank, AmountOf(*typed));
            switch (lent.result) {
                case Lending::Lent:
                    cash = lent.loan.Cash;
                    ShowDeal(bank);
                    // The letter quotes the amount as typed, while its interest is worked out from
                    // the bank after the loan has been booked.
                    Inform("bank", layout::kCreditGranted, lines_.CreditGranted(bank, *typed));
                    break;
                case Lending::NoNumber: MessageStr(layout::kMsgBank, t_.CreditRefused, NoNumber(*typed)); break;
                case Lending::OverLimit:
                    MessageStr(layout::kMsgBank, t_.CreditRefused,
                               t_.LimitHead + IntText(CreditLimit(bank)) + t_.LimitTail);
                    break;
            }
        }
    } else {
        Window debt = session_.Windows().Open({.key = "debt",
                                               .placement = layout::kDebt,
                                               .title = t_.DebtTitle,
                                               .lines = {" ", t_.Debt, lines_.CreditDue(bank)}});
        debt.Draw();
        if (Quest(layout::kRepayQuest, t_.RepayQuestion)) {
            // Both figures are taken before the repayment, because RepayCreditEarly is given the
            // bank to change and the letter must state the debt as it stood.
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
        // Text that is no amount reaches the rule as an empty optional and comes back as NoNumber;
        // only then does NoNumber() look at the text again to tell an empty entry from one that is
        // too long.
        const DepositBill put = DepositCash(a, bank, AmountOf(*typed));
        // The amount is copied whatever the result, and InBank treats anything above 0 as money
        // moved, so a refused bill has to carry 0.
        amount = put.Amount;
        switch (put.result) {
            case Depositing::Done:
                ShowDeal(bank);
                MessageStr(layout::kMsgBank, t_.Deposited + *typed);
                break;
            case Depositing::NoNumber: MessageStr(layout::kMsgBankRefused, t_.NoSuchCash, NoNumber(*typed)); break;
            case Depositing::NotPositive: MessageStr(layout::kMsgBankRefused, t_.NoSuchCash, t_.NotPositive); break;
            case Depositing::OverCash:
                MessageStr(layout::kMsgBankRefused, t_.NoSuchCash, t_.CashHead + Fix2(a.Fortune) + t_.CashTail);
                break;
        }
    }
    CloseInfo();
    return amount;
}

double Bank::GetAccount(TAgent& a, TBank& bank) {
    double amount = 0;
    PutInfo(bank);
    // The entry starts from the whole deposit, so accepting it as offered asks to withdraw
    // everything the prompt shows.
    if (const auto typed = SelectNum(layout::kBankEntry, t_.WithdrawPrompt, IntText(bank.Account))) {
        const WithdrawalBill taken = WithdrawCash(a, bank, AmountOf(*typed));
        amount = taken.Amount;
        switch (taken.result) {
            case Withdrawal::Done:
                ShowDeal(bank);
                MessageStr(layout::kMsgBank, t_.Withdrawn + *typed);
                break;
            case Withdrawal::NoNumber: MessageStr(layout::kMsgBankRefused, t_.NoSuchDeposit, NoNumber(*typed)); break;
            case Withdrawal::NoDeposit: MessageStr(layout::kMsgBankRefused, t_.NoSuchDeposit, t_.NoDepositHere); break;
            case Withdrawal::OverDeposit:
                // The refusal names the deposit itself, so the player sees the largest sum that
                // could have been asked for.
                MessageStr(layout::kMsgBankRefused, t_.NoSuchDeposit, DepositLine(bank));
                break;
            case Withdrawal::Zero: MessageStr(layout::kMsgBankRefused, t_.ZeroAmount); break;
        }
    }
    CloseInfo();
    return amount;
}

// The currency dialog of a purchase or a sale: the units asked for, the
// rule's answer, and a refusal in the bank's words. A cancelled or refused
// deal moves nothing.
template <typename Rule, typename Short>
CurrencyDeal Bank::CurrencyDialog(TAgent& a, TBank& bank, const std::string& prompt, const std::string& badAmount,
                                  Rule rule, Short lacking) {
    // Starts with 0 units and 0 money, which is what a cancelled entry returns.
    CurrencyDeal deal;
    PutInfo(bank);
    if (const auto typed = SelectNum(layout::kBankEntry, prompt)) {
        const std::optional<double> units = AmountOf(*typed);
        const CurrencyBill bill = rule(a, bank, units);
        deal = {bill.Units, bill.Money};
        switch (bill.result) {
            // A completed deal gets no message here; InBank announces it in the title bar from the
            // returned units and money.
            case Currency::Done: break;
            case Currency::NoNumber: MessageStr(layout::kMsgHigh, badAmount, NoNumber(*typed)); break;
            case Currency::NotPositive: MessageStr(layout::kMsgHigh, badAmount, t_.NotPositive); break;
            // Reading *units relies on the rule answering NoNumber for an empty optional, so
            // NotEnough must come only with a parsed amount.
            case Currency::NotEnough: MessageStr(layout::kMsgHigh, t_.NotEnough, lacking(*units)); break;
        }
    }
    CloseInfo();
    return deal;
}

// Short of cash, the bank says what the units cost; short of currency, how
// much of it the player has.
CurrencyDeal Bank::BuyDoll(TAgent& a, TBank& bank) {
    // The refusal speaks from the bank's side: when the player buys, it is the bank that cannot
    // sell. With a rate of 25.50, asking for 10 units beyond the player's cash reports a cost of
    // 255.00.
    return CurrencyDialog(a, bank, t_.BuyPrompt, t_.CannotSell, BuyDollars, [&](double units) {
        return IntText(units) + t_.UnitsCost + Fix2(units * bank.DollCost) + t_.UnitsCostTail;
    });
}

CurrencyDeal Bank::SaleDoll(TAgent& a, TBank& bank) {
    // The typed units are ignored in the reason, since the message states the currency held rather
    // than a price.
    return CurrencyDialog(a, bank, t_.SellPrompt, t_.CannotBuy, SellDollars,
                          [&](double) { return t_.UnitsHeld + IntText(a.Valute) + t_.UnitsHeldTail; });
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
    // A continue in this do-while jumps to the condition at the bottom, not to the top. A closing
    // event therefore skips the body and ends the loop, while a refusal or a cancelled step goes
    // back to waiting for a city.
    do {
        in = transfer.Next<int>();
        if (in.event != WindowEvent::Command) continue;
        // Commands count from 1 and the country's cities from 0, so icon 1 is At(0).
        TCity& city = *g.Country->At(in.command - 1);
        // From here on, direction matters only to the wording: from is the bank whose deposit is
        // drawn on and to the one that receives, whether money is sent or fetched.
        const auto [from, to] = TransferWith(a, city, outward);
        // Checked before the question and the entry, so the player is not asked for an amount when
        // the pair of banks rules the transfer out. Inside the switch, continue acts on the loop
        // and break only leaves the switch.
        switch (MayTransfer(from, to)) {
            case Transfer::SameCity: MessageStr(layout::kMsgHigh, t_.SameCity); continue;
            case Transfer::NoMillion: MessageStr(layout::kMsgHigh, t_.NoMillion, DepositLine(from)); continue;
            case Transfer::Allowed: break;
        }
        if (!Quest(layout::kQuestHigh, (outward ? t_.SendTo : t_.SendFrom) + city.Name + t_.TransferQuestionTail))
            continue;
        const auto typed = SelectNum(layout::kBankEntry, t_.TransferPrompt, IntText(from.Account));
        if (!typed) continue;
        const TransferBill sent = TransferDeposit(from, to, a, AmountOf(*typed));
        // Any failure other than an unreadable amount is explained by showing the paying bank's
        // deposit.
        if (!sent) {
            MessageStr(layout::kMsgHigh, t_.NoSuchTransfer,
                       sent.result == Sending::NoNumber ? NoNumber(*typed) : DepositLine(from));
            continue;
        }
        Inform("ni", layout::kTransferDone,
               {outward ? t_.TransferredTo + city.Name : t_.TransferredHere, t_.Fee + IntText(sent.Fee) + t_.FeeTail});
    } while (in.event != WindowEvent::Closed);
}

void Bank::Help() {
    // A narrower window draws its second column further left; the transfer's
    // icon stands beside the last of that column.
    std::vector<HelpIcon> icons = HelpColumn(kIcons, 1, 3);
    for (const HelpIcon& i : HelpColumn(kIcons, 4, 6, t_.HelpColumnX)) icons.push_back(i);
    // The row is read from the last icon already in the list, so this must come after the second
    // column has been added.
    icons.push_back({IconFile(kIcons, 7), t_.HelpTransferX, icons.back().y});
    HelpWindow("info", layout::Place(t_.HelpX, layout::kHelpBank.top, t_.HelpWidth, layout::kHelpBank.height()),
               t_.Help, icons);
}

void Bank::InBank(TAgent& a) {
    // Fetched once and used for the whole visit. The counter covers five services; transfers and
    // help below bypass it, so replacing the counter does not change them.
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
    // The player must be in a city that has a bank, as both pointers are followed without a test.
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
                // The sign carries the direction: a new loan is positive, an early repayment
                // negative, and 0 for a cancelled or refused credit triggers neither call.
                const double cash = counter.TakeCredit(*this, a, bank);
                if (cash > 0) session_.MoneyIn();
                if (cash < 0) session_.MoneyOut();
                break;
            }
            // A currency deal ends without a letter: the title bar says what
            // was done until the bank's window is drawn again.
            case BankCommand::BuyCurrency:
                // The test is on the money, so a cancelled or refused deal, which returns 0,
                // leaves the title as it was.
                if (const CurrencyDeal d = counter.BuyDoll(*this, a, bank); d.money > 0) {
                    session_.MoneyOut();
                    screen.ShowInTitle(t_.Bought + IntText(d.units) + t_.DealUnits + Fix2(d.money) + t_.DealTail);
                }
                break;
            case BankCommand::SellCurrency:
                if (const CurrencyDeal d = counter.SaleDoll(*this, a, bank); d.money > 0) {
                    session_.MoneyIn();
                    screen.ShowInTitle(t_.Sold + IntText(d.units) + t_.DealUnits + Fix2(d.money) + t_.DealTail);
                }
                break;
            case BankCommand::SendMoney: MoveMoney(a, true); break;
            case BankCommand::FetchMoney: MoveMoney(a, false); break;
            case BankCommand::Help: Help(); break;
        }
    });
}

// These defaults send the call back to the screen that made it. An override runs in place of the
// dialog, but must keep the meaning of the returned amount, because InBank acts on it.
double TBankCounter::TakeCredit(Bank& screen, TAgent& a, TBank& bank) { return screen.TakeCredit(a, bank); }
double TBankCounter::PutAccount(Bank& screen, TAgent& a, TBank& bank) { return screen.PutAccount(a, bank); }
double TBankCounter::GetAccount(Bank& screen, TAgent& a, TBank& bank) { return screen.GetAccount(a, bank); }
CurrencyDeal TBankCounter::BuyDoll(Bank& screen, TAgent& a, TBank& bank) { return screen.BuyDoll(a, bank); }
CurrencyDeal TBankCounter::SaleDoll(Bank& screen, TAgent& a, TBank& bank) { return screen.SaleDoll(a, bank); }
