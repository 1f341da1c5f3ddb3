#include "screens/office_screen.h"

#include "market/market_state.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/handle.h"
#include "platform/screen.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "screens/edition.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"

const OneBased<std::string, 7>& Slogans() { return Edition().Office.Slogans; }
const OneBased<std::string, 22>& BankSlogans() { return Edition().Office.BankSlogans; }

int16_t NextSlogan(int16_t omka) { return int16_t(omka >= 7 ? 1 : omka + 1); }

std::vector<int> SlogansShown(int16_t k) {
    if (k == 1 || k == 4) return {k};
    return {k, 1};
}

BankAdvert NextBankAdvert(int16_t tarh, int16_t tb) {
    // Every sixth display of the bank's information (the edition says).
    const int16_t last = Edition().Office.BankAdvertEvery;
    BankAdvert a{tarh, int16_t(tb >= last ? 1 : tb + 1), 0};
    if (tb == 1) {
        a.tarh = int16_t(tarh >= 22 ? 1 : tarh + 1);
        a.shown = a.tarh;
    }
    return a;
}

std::string AddressLine(const std::string& file) {
    // One line of text: anything but a small regular file gives none.
    std::string line;
    if (dos::ReadDosFile(file, 4096, line) != dos::ReadResult::Read) return {};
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

void SloganStep() {
    TScreenState& s = Screen();
    s.omka = NextSlogan(s.omka);
    // A key or a click ends the showing, the slogans still to come included.
    for (int k : SlogansShown(s.omka))
        if (!ScrollStr(Slogans()[k], 1, layout::kOfficeTicker.left, layout::kOfficeTicker.top,
                       layout::kOfficeTicker.right, layout::kOfficeTicker.bottom))
            break;
}

void InOMKA() {
    if (!SelectWindow("OMKAi")) {
        OpenWindow("OMKAi", WinSet({}), layout::kOffice, "ОМКА"_cp, {});
        DrawCurrentWindow();
    }
    ShowScene("omka.pcx", layout::kOfficeScene);
    SloganStep();
    gr::Handle font = gr::LoadObject(1, gr::rtFont);
    CentredLines(font,
                 {{layout::kOfficeHeadTop, "Акционерная страховая корпорация холдингового типа,"_cp},
                  {layout::kOfficeHeadSecondTop, "объединяет более 1000 компаний в 200 городах мира."_cp},
                  {layout::kOfficeAddressTop, AddressLine()}},
                 layout::kOfficeTextCentre);
    gr::DeleteObject(font);
    WaitWindowClosed();
}

void BankAdvertStep() {
    TScreenState& s = Screen();
    const BankAdvert a = NextBankAdvert(s.tarh, s.tb);
    if (a.shown != 0) ShowScene("tarh.pcx", layout::kBankAdvert);
    s.tarh = a.tarh;
    s.tb = a.tb;
    if (a.shown != 0) ScrollStr(BankSlogans()[a.shown], 1, layout::kBankSlogan.left, layout::kBankSlogan.top,
                  layout::kBankSlogan.right, layout::kBankSlogan.bottom);
}

void ShowPayoutNotice() {
    TMarketState& m = Market();
    OpenWindow("grab", WinSet({}), layout::kOffice,
               "Ваш товар утерян! По страховке выплачено "_cp + IntText(m.grab) + " монет."_cp, {}, TwoPageSave);
    DrawCurrentWindow();
    ShowScene("omka.pcx", layout::kOfficeScene);
    CentredLines(gr::Handle(CurrentWindow()->TitleFont), {{layout::kOfficeAddressTop, AddressLine()}},
                 layout::kOfficeTextCentre);
    SloganStep();
    m.grab = 0;
}
