/*
 * Runs the sponsor's screens and the counters behind them: which slogan comes next, and on which
 * bank display an advert falls. The rotation rules are free functions that only compute the next
 * values; the Sponsor methods read the counters omka, tarh and tb from the session's screen state,
 * apply the rules and store the results before scrolling. The office and the payout notice share
 * SloganStep, so a showing in either moves the same rotation on. The address line is read anew
 * from its file for both of them.
 */
#include "screens/office_screen.h"

#include "market/market_state.h"
#include "platform/files.h"
#include "platform/handle.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "screens/screen_state.h"
#include "screens/session.h"
#include "screens/windows.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"

namespace {

// Both counts must match the slogan lists in the texts: the counters run from 1 to these limits
// and are used, less one, as indexes there.
constexpr int kSlogans = 7, kBankSlogans = 22;

}  // namespace

int16_t NextSlogan(int16_t omka) { return int16_t(omka >= kSlogans ? 1 : omka + 1); }

std::vector<int> SlogansShown(int16_t k) {
    if (k == 1 || k == 4) return {k};
    return {k, 1};
}

// The old tb decides, not the new one: with every at 6, tb 6 becomes 1 without an advert, and the
// next call, finding 1, shows one and moves on to 2. With tarh 22 that call wraps to slogan 1, so
// it returns {1, 2, 1}.
BankAdvert NextBankAdvert(int16_t tarh, int16_t tb, int every) {
    BankAdvert a{tarh, int16_t(tb >= every ? 1 : tb + 1), 0};
    if (tb == 1) {
        a.tarh = int16_t(tarh >= kBankSlogans ? 1 : tarh + 1);
        a.shown = a.tarh;
    }
    return a;
}

std::string AddressLine(const std::string& file) {
    // One line of text: anything but a small regular file gives none.
    std::string line;
    if (dos::ReadDosFile(file, 4096, line) != dos::ReadResult::Read) return {};
    // Complementing again undoes the stored form, as 0xBE becomes 0x41.
    for (char& c : line) c = char(~uint8_t(c));
    return line;
}

namespace {

// White text in the given font, centred on x, straight on the screen.
void CentredLines(gr::Handle font, const std::vector<std::pair<int, std::string>>& at, int x) {
    gr::Handle dc = gr::CreateDC();
    gr::SelectObject(dc, font);
    gr::SetViewPort(dc, layout::kScreen.left, layout::kScreen.top, layout::kScreen.right, layout::kScreen.bottom, true);
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetBkColor(dc, kBlue);
    gr::SetTextColor(dc, kWhite);
    gr::SetTextJustify(dc, gr::CenterText, gr::TopText);
    for (const auto& [y, s] : at) gr::OutTextXY(dc, x, y, s);
    gr::DeleteObject(dc);
}

}  // namespace

Sponsor::Sponsor(Session& session) : session_(session), t_(session.Texts().Office) {}

std::string Sponsor::AddressFile() const {
    const std::string& folder = session_.Texts().LanguageFolder;
    return folder.empty() ? "adr.dat" : folder + "\\adr.dat";
}

void Sponsor::SloganStep() {
    TScreenState& s = session_.Screen();
    s.omka = NextSlogan(s.omka);
    const gr::Rect& at = layout::kOfficeTicker;
    // Slogans count from 1, hence k - 1; an interrupted scroll drops those left.
    for (int k : SlogansShown(s.omka))
        if (!ScrollStr(t_.Slogans[std::size_t(k - 1)], 1, at.left, at.top, at.right, at.bottom)) break;
}

void Sponsor::InOMKA() {
    std::optional<Window> office =
        session_.Windows().OpenOnce({.key = "OMKAi", .placement = layout::kOffice, .title = t_.Title});
    if (!office) return;  // the visit that opened it holds it
    office->Draw();
    ShowScene("omka.pcx", layout::kOfficeScene);
    SloganStep();
    gr::Handle font = gr::LoadObject(1, gr::rtFont);
    CentredLines(font,
                 {{layout::kOfficeHeadTop, t_.About},
                  {layout::kOfficeHeadSecondTop, t_.AboutMore},
                  {layout::kOfficeAddressTop, AddressLine(AddressFile())}},
                 layout::kOfficeTextCentre);
    gr::DeleteObject(font);
    while (office->Next() != WindowEvent::Closed) {
    }
}

void Sponsor::BankAdvertStep() {
    TScreenState& s = session_.Screen();
    const BankAdvert a = NextBankAdvert(s.tarh, s.tb, t_.BankAdvertEvery);
    if (a.shown != 0) ShowScene("tarh.pcx", layout::kBankAdvert);
    s.tarh = a.tarh;
    s.tb = a.tb;
    const gr::Rect& at = layout::kBankSlogan;
    if (a.shown != 0) ScrollStr(t_.BankSlogans[std::size_t(a.shown - 1)], 1, at.left, at.top, at.right, at.bottom);
}

Window Sponsor::PayoutNotice() {
    TMarketState& m = session_.Market();
    Window notice = session_.Windows().Open({.key = "grab",
                                             .placement = layout::kOffice,
                                             .title = t_.PayoutHead + IntText(m.grab) + t_.PayoutTail,
                                             .save = TwoPageSave});
    notice.Draw();
    ShowScene("omka.pcx", layout::kOfficeScene);
    // The address in the window's own font.
    CentredLines(gr::Handle(notice.TitleFont()), {{layout::kOfficeAddressTop, AddressLine(AddressFile())}},
                 layout::kOfficeTextCentre);
    SloganStep();
    // Cleared only after the title has taken the amount, so that the same payout is not told
    // twice.
    m.grab = 0;
    return notice;
}
