// The weekly turn's windows, the player's status screen with skipping a
// week, and the ends of the game.
#include "screens/turn_screen.h"

#include <string>
#include <vector>

#include "core/report.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/status.h"
#include "screens/windows.h"
#include "screens/edition.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"

const char* const kContactPhone = "233-71-05";

std::string FinalAdvertLine() {
    return Edition().Report.AdvertHead + kContactPhone + Edition().Report.AdvertTail;
}

namespace {

// What the turn shows, in the game's windows.
class GameTurnUi : public TurnUi {
public:
    void Message(TurnMessage what, const std::string& text) override {
        switch (what) {
            case TurnMessage::Countdown: MessageStr(layout::kMsgCountdown, text); break;
            case TurnMessage::CreditDue: MessageStr(layout::kMsgCreditDue, text); break;
            case TurnMessage::LivingCost: MessageStr(layout::kMsgLivingCost, text); break;
            case TurnMessage::Debt: MessageStr(layout::kMsgDebt, text); break;
        }
    }
    void Notice(const TNotice& n) override {
        switch (n.kind) {
            case TNotice::Kind::CreditRepaid: MessageStr(layout::kMsgCreditRepaid, n.text); break;
            case TNotice::Kind::CreditToPay: MessageStr(layout::kMsgCreditToPay, n.text); break;
            case TNotice::Kind::Disaster: ShowDisaster(n.value); break;
        }
    }
    void Increase() override { increase(); }
    void Decrease() override { decrease(); }

    void CrimeWarning() override {
        OpenColouredWindow("bad", WinSet({}), layout::kNotice, "Информация к размышлению"_cp,
                           {" ", "       Ваши коммерческие успехи привлекли"_cp,
                            "        внимание криминальных элементов."_cp},
                           int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]), 0x000000FF, int32_t(Ocean[TitleText]));
        DrawCurrentWindow();
        PutPicture(layout::kWorkPicture.x, layout::kWorkPicture.y, "crime.bmp");
    }

    void Congratulation() override {
        const std::string hello = "    Поздравляем Вас, "_cp + Game().Agent->Name + "!";
        std::vector<std::string> lines{hello};
        for (const std::string& l : Edition().Start.Congratulation) lines.push_back(l);
        OpenWindow("bad", WinSet({}), layout::kCongratulation, "Информация"_cp, lines);
        DrawCurrentWindow();
        WaitWindowClosed();
    }

    void ShowStatus() override { PlayerStatus(); }
};

// The last year over: the final report and final.txt, the final picture,
// and the program ends.
[[noreturn]] void YearsOver() {
    FinalReport();
    FinalPicture();
    dos::FlushKeys();
    dos::Exit(0);
}

// The lost game: the end picture, the status screen, the final picture, and
// the program ends.
[[noreturn]] void GameLost() {
    OpenWindow("fatal", WinSet({}), layout::kFatal, "", {}, TwoPageSave);
    DrawCurrentWindow();
    ShowScene("end.pcx", layout::kFatalScene);
    WaitButton();
    Game().bankrot = 1;  // keeps skip-a-week disabled in the status screen
    PlayerStatus();
    DeleteWindow();
    FinalPicture();
    dos::Exit(0);
}

}  // namespace

std::function<void()>& AfterTurn() {
    static std::function<void()> hook;
    return hook;
}

TurnEnd JourneyWeek(bool quiet) {
    GameTurnUi ui;
    TurnEnd end = RunTurn(ui, quiet);
    if (AfterTurn()) AfterTurn()();
    if (end == TurnEnd::Lost) GameLost();
    return end;
}

TurnEnd WeeklyTurn(bool quiet) {
    TurnEnd end = JourneyWeek(quiet);
    if (end == TurnEnd::YearsOver) YearsOver();
    return end;
}

void PlayerStatus() {
    Session session;
    StatusScreen(session).PutInfo([] {
        bool quiet = true;
        WeeklyTurn(quiet);
        // A window the turn left open (the crime warning) is held here until
        // the player closes it, so that the status screen's icons stay its own.
        while (CurrentWindow() != &MAIN() && CurrentWindow()->Descriptor != "agent") WaitWindowClosed();
    });
}

bool FinalReport() {
    if (Game().CurYear != SumYear) return false;
    std::vector<std::string> lines = SummaryLines(CurrentFigures(), SummaryKind::FinalReport);
    OpenWindow("e", WinSet({}), layout::kYearsOver, "Прошло 10 лет..."_cp, lines, TwoPageSave);
    DrawCurrentWindow();
    WriteReportFile("final.txt", lines);  // a file that cannot be written is skipped
    WaitWindowClosed();
    return true;
}

void FinalPicture() {
    TGameState& g = Game();
    ShowScene("final.pcx", layout::kScreen.left, layout::kScreen.top, 0, 1);
    gr::Handle dc = Screen().Dscreen;
    gr::SelectObject(dc, gr::Handle(CurrentWindow()->TitleFont));
    gr::SetViewPort(dc, layout::kScreen.left, layout::kScreen.top, layout::kScreen.right, layout::kScreen.bottom, true);
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetTextColor(dc, 0);
    gr::SetBkColor(dc, 0xFFFFFF);
    gr::OutTextXY(dc, layout::kFinalAdvert.x, layout::kFinalAdvert.y, FinalAdvertLine());
    WaitButton();
    g.LotIntCol.reset();
    g.Agent.reset();
    g.Country.reset();
}

void ShowDisaster(double value) {
    OpenColouredWindow("bad", WinSet({}), layout::kNotice, "Стихийное бедствие"_cp,
                       {" ", "        На складе у Вас испорчен не застрахованный"_cp,
                        "         товар стоимостью "_cp + Fix2(value) + " монет."_cp},
                       int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]), int32_t(kBlue), int32_t(Ocean[TitleText]));
    DrawCurrentWindow();
    PutPicture(layout::kWorkPicture.x, layout::kWorkPicture.y, "tornado.bmp");
    WaitWindowClosed();
}
