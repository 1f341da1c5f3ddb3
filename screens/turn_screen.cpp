// The weekly turn's windows, the player's status screen with skipping a
// week, and the ends of the game.
#include "screens/turn_screen.h"

#include <string>
#include <vector>

#include "core/report.h"
#include "core/state.h"
#include "market/agent.h"
#include "market/world.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "screens/figure_lines.h"
#include "screens/layout.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/status.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"
#include "toolkit/ubmp.h"

// Plays out one week of the game and acts on how it ended. JourneyWeek hands this object to
// RunTurn as its TurnUi, so the turn's messages and windows come back through the private
// overrides, and the returned TurnEnd decides what follows. A lost game ends inside JourneyWeek,
// while the end of the last year is acted on only by Analysis; both paths finish in Done and then
// leave the process. The status screen loops back into Analysis for a skipped week, so turns can
// start from inside PutInfo. The crime warning is the one window kept between calls.
const char* const kContactPhone = "233-71-05";

namespace {

// A notice's colours: the game's, with a title bar of its own.
WindowColours NoticeColours(gr::Colour titleBar) {
    return {kStandardColours.frame, kStandardColours.inner, int32_t(titleBar), kStandardColours.titleText};
}

gr::Point MessagePlace(TurnMessage what) {
    switch (what) {
        case TurnMessage::Countdown: return layout::kMsgCountdown;
        case TurnMessage::CreditDue: return layout::kMsgCreditDue;
        case TurnMessage::LivingCost: return layout::kMsgLivingCost;
        // Debt leaves the switch to share the return below, which also gives a value outside the
        // enumerators a place.
        case TurnMessage::Debt: break;
    }
    return layout::kMsgDebt;
}

}  // namespace

TurnScreen::TurnScreen(Session& session) : session_(session), t_(session.Texts().Turn) {}

// This runs after every week of a journey, because the travel agency makes a temporary TurnScreen
// for each one; a warning raised on the way therefore has to outlive the object that opened it.
TurnScreen::~TurnScreen() {
    if (crimeWarning_) crimeWarning_->LeaveOpen();
}

std::string TurnScreen::AdvertLine() const { return t_.AdvertHead + kContactPhone + t_.AdvertTail; }

// ---- What the turn shows ---------------------------------------------------------------

void TurnScreen::Message(TurnMessage what, double figure) {
    MessageStr(MessagePlace(what), TurnMessageText(session_.Texts(), what, figure));
}

void TurnScreen::Notice(const TNotice& n) {
    switch (n.kind) {
        case TNotice::Kind::CreditRepaid: MessageStr(layout::kMsgCreditRepaid, n.text); break;
        case TNotice::Kind::CreditToPay: MessageStr(layout::kMsgCreditToPay, n.text); break;
        // A disaster passes on only its value; n.text is not used, as ShowDisaster builds its own
        // lines.
        case TNotice::Kind::Disaster: ShowDisaster(n.value); break;
    }
}

void TurnScreen::Increase() { session_.MoneyIn(); }
void TurnScreen::Decrease() { session_.MoneyOut(); }

void TurnScreen::CrimeWarning() {
    // One object can run several weeks from the status screen, so an earlier warning is let go
    // before the assignment replaces it.
    if (crimeWarning_) crimeWarning_->LeaveOpen();
    crimeWarning_ = session_.Windows().Open({.key = "bad",
                                             .placement = layout::kNotice,
                                             .title = t_.CrimeTitle,
                                             .lines = t_.Crime,
                                             .colours = NoticeColours(kRed)});
    // Drawn without waiting, unlike the disaster and the congratulation, so the turn goes on with
    // this window still open.
    crimeWarning_->Draw();
    PutBMP(crimeWarning_->Dc(), layout::kWorkPicture.x, layout::kWorkPicture.y, "crime.bmp", true);
}

void TurnScreen::Congratulation() {
    std::vector<std::string> lines{t_.CongratulationHead + session_.Game().Agent->Name + t_.CongratulationTail};
    lines.insert(lines.end(), t_.Congratulation.begin(), t_.Congratulation.end());
    Window hello = session_.Windows().Open({.key = "bad",
                                            .placement = FittedTo(layout::kCongratulation, lines),
                                            .title = t_.CongratulationTitle,
                                            .lines = lines});
    hello.Draw();
    while (hello.Next() != WindowEvent::Closed) {
    }
}

// A week skipped on this status screen runs Analysis while the RunTurn that called here is still
// unfinished.
void TurnScreen::ShowStatus() { PutInfo(); }

void TurnScreen::ShowDisaster(double value) {
    // Copied, because the value's line is appended and the text table must stay unchanged.
    std::vector<std::string> lines = t_.Disaster;
    lines.push_back(t_.DisasterValueHead + Fix2(value) + t_.DisasterValueTail);
    Window disaster = session_.Windows().Open({.key = "bad",
                                               .placement = FittedTo(layout::kNotice, lines),
                                               .title = t_.DisasterTitle,
                                               .lines = lines,
                                               .colours = NoticeColours(kBlue)});
    disaster.Draw();
    PutBMP(disaster.Dc(), layout::kWorkPicture.x, layout::kWorkPicture.y, "tornado.bmp", true);
    while (disaster.Next() != WindowEvent::Closed) {
    }
}

// ---- The weeks -------------------------------------------------------------------------

TurnEnd TurnScreen::JourneyWeek(bool quiet) {
    const TurnEnd end = RunTurn(*this, quiet);
    // The hook comes before GameLost, which never returns. It is tested first because calling an
    // empty std::function throws.
    if (AfterTurn()) AfterTurn()();
    if (end == TurnEnd::Lost) GameLost();
    return end;
}

TurnEnd TurnScreen::Analysis(bool quiet) {
    const TurnEnd end = JourneyWeek(quiet);
    // Lost never gets this far, since JourneyWeek has already ended the program.
    if (end == TurnEnd::YearsOver) YearsOver();
    return end;
}

void TurnScreen::PutInfo() {
    StatusScreen(session_).PutInfo([this] {
        Analysis(true);
        // The crime warning the week left open is held here until the player
        // closes it, so that the status screen's icons stay its own.
        while (crimeWarning_ && crimeWarning_->IsOpen() && crimeWarning_->Next() != WindowEvent::Closed) {
        }
    });
}

// ---- The ends --------------------------------------------------------------------------

// The last year over: the final report and final.txt, the final picture,
// and the program ends.
void TurnScreen::YearsOver() {
    // The report has to precede Done, which frees the game's objects.
    DefineExit();
    Done();
    dos::FlushKeys();
    dos::Exit(0);
}

// The lost game: the end picture, the status screen, the final picture, and
// the program ends.
void TurnScreen::GameLost() {
    Window fatal = session_.Windows().Open({.key = "fatal", .placement = layout::kFatal, .save = TwoPageSave});
    fatal.Draw();
    ShowScene("end.pcx", layout::kFatalScene);
    WaitButton();
    session_.Game().bankrot = 1;  // keeps skip-a-week disabled in the status screen
    // With skipping still enabled, a week chosen here could lose again and enter GameLost a second
    // time, so bankrot is set before this call.
    PutInfo();
    fatal.Close();
    Done();
    dos::Exit(0);
}

bool TurnScreen::DefineExit() {
    if (session_.Game().CurYear != SumYear) return false;
    // The same lines go to the window and to final.txt, so the two agree.
    const std::vector<std::string> lines = SummaryLines(session_.Texts(), CurrentFigures(), SummaryKind::FinalReport);
    Window report = session_.Windows().Open(
        {.key = "e", .placement = layout::kYearsOver, .title = t_.YearsOverTitle, .lines = lines, .save = TwoPageSave});
    report.Draw();
    WriteReportFile("final.txt", lines);  // a file that cannot be written is skipped
    while (report.Next() != WindowEvent::Closed) {
    }
    return true;
}

void TurnScreen::Done() {
    const gr::Rect screen = layout::kScreen;
    ShowScene("final.pcx", screen.left, screen.top, 0, 1);
    gr::Handle dc = session_.Screen().Dscreen;
    // The font of the window in front, the title font every window has.
    gr::SelectObject(dc, gr::Handle(session_.Windows().DefaultFont()));
    gr::SetViewPort(dc, screen.left, screen.top, screen.right, screen.bottom, true);
    // Opaque mode fills the background behind the black letters with white, keeping the advert
    // readable over the picture.
    gr::SetBkMode(dc, gr::Opaque);
    gr::SetTextColor(dc, 0);
    gr::SetBkColor(dc, 0xFFFFFF);
    gr::OutTextXY(dc, layout::kFinalAdvert.x, layout::kFinalAdvert.y, AdvertLine());
    WaitButton();
    TGameState& g = session_.Game();
    // No turn may run after this: Congratulation, for one, dereferences Agent without a test. Both
    // callers here exit at once.
    g.LotIntCol.reset();
    g.Agent.reset();
    g.Country.reset();
}

// ---- The soak tests' look --------------------------------------------------------------

std::function<void()>& AfterTurn() {
    // Built empty on the first call and returned by reference, so a caller sets the hook by
    // assigning to AfterTurn().
    static std::function<void()> hook;
    return hook;
}
