#include "screens/office_screen.h"

#include "market/market_state.h"
#include "platform/cp866.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "screens/screen_state.h"
#include "screens/windows.h"
#include "toolkit/edition.h"
#include "toolkit/format.h"
#include "toolkit/proc.h"

const OneBased<std::string, 7> AskStr = {{
    "Кто застрахован в ОМКА - улыбается чаще."_cp,
    "В этой жизни никто не от чего не застрахован, кроме тех, кто застрахован в ОМКА"_cp,
    "Кто застрахован в ОМКА - улыбается чаще."_cp,
    "Когда все в порядке мы незримы. ОМКА приходит на помощь в трудную минуту."_cp,
    "ОМКА - надежные гарантии при самых низких тарифах."_cp,
    "Страховой полис ОМКА действует по всей планете."_cp,
    "Филиалы ОМКА Вы найдете во всех регионах России."_cp,
}};

const OneBased<std::string, 22> ReklStr = {{
    "Politeness, promptness of service, professionalism - all these features make the working style of our bank.",
    "Do you want to become a customer of our bank? This is a good choice. You will have to deal with professionals.",
    "Our bank guarantees you a polite and skillful service.",
    "Our stability is your wealth.",
    "Account with our bank opens new financial possibilities for you!",
    "Our bank will give you cheap, convenient and simple bank service.",
    "Our constant care is the growth of your financial possibilities.",
    "Opening account with our bank, you open the door in a wonderful world of new financial possibilities!",
    "Our stability guarantees your prosperity.",
    "Deposit in our bank is a confidence in the future.",
    "Keep your money in our bank. It is convenient and profitable!",
    "We offer you not only money. We help to find the right solution.",
    "Deposit in our bank is a defence against inflation.",
    "Deposit in our bank is a care of the future.",
    "Are you a customer of our bank? Your problems are our care!",
    "The highest interest rates on deposits - in our bank!",
    "Are you a customer of our bank? You have the reliable future!",
    "The capital of our bank is the safety of our deposit.",
    "We will make your money work for you!",
    "We will help you to face economic storms!",
    "Our bank is your partner in the whole world!",
    "Our bank is in contact with you and the whole of the world!",
}};

// The demo's tables: its own spelling of the first and third slogans, and the
// bank adverts in Russian.
const OneBased<std::string, 7> DemoAskStr = {{
    "Кто застрахован в ОМКА - тот улыбается чаще."_cp,
    AskStr[2],
    "Кто застрахован в ОМКА тот улыбается чаще."_cp,
    AskStr[4],
    AskStr[5],
    AskStr[6],
    AskStr[7],
}};

const OneBased<std::string, 22> DemoReklStr = {{
    "Вежливость, быстрота обслуживания, профессионализм - это стиль работы нашего банка."_cp,
    "Вы хотите стать клиентом нашего банка? Это хороший выбор. Вы будете иметь дело с профессионалами."_cp,
    "Наш банк - это гарантия вежливого и профессионального обслуживания."_cp,
    "Наша стабильность - это Ваше богатство."_cp,
    "Счет в нашем банке - это новые финансовые возможности!"_cp,
    "Наш банк - это недорогое, удобное и простое банковское обслуживание!"_cp,
    "Наша постоянная забота - рост Ваших финансовых возможностей."_cp,
    "Открывая счет в нашем банке, Вы открываете дверь в чудесный мир новых финансовых возможностей!"_cp,
    "Наша стабильность - это гарантия Вашего благосостояния."_cp,
    "Вклад в нашем банке - это уверенность в завтрашнем дне."_cp,
    "Храните деньги в нашем банке. Это удобно и выгодно!"_cp,
    "Мы предлагаем не только деньги. Мы помогаем найти правильное решение."_cp,
    "Вклад в нашем банке - это защита от инфляции."_cp,
    "Вклад в нашем банке - это забота о будущем."_cp,
    "Вы клиент нашего банка? Ваши проблемы - это наша забота !"_cp,
    "Самые высокие проценты по вкладам - в нашем банке !"_cp,
    "Вы клиент нашего банка? У Вас надежное будущее !"_cp,
    "Капитал нашего банка - это надежность Вашего вклада."_cp,
    "Мы заставим Ваши деньги работать на Вас !"_cp,
    "Мы поможем Вам выдержать экономические бури !"_cp,
    "Наш банк - Ваш партнер во всем мире !"_cp,
    "Наш банк - в контакте с Вами и со всем миром !"_cp,
}};

const OneBased<std::string, 7>& Slogans() { return ByEdition(AskStr, DemoAskStr); }
const OneBased<std::string, 22>& BankSlogans() { return ByEdition(ReklStr, DemoReklStr); }

int16_t NextSlogan(int16_t omka) { return int16_t(omka >= 7 ? 1 : omka + 1); }

std::vector<int> SlogansShown(int16_t k) {
    if (k == 1 || k == 4) return {k};
    return {k, 1};
}

BankAdvert NextBankAdvert(int16_t tarh, int16_t tb) {
    // Every sixth display of the bank's information, in the demo every third.
    const int16_t last = DemoEdition() ? 3 : 6;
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
    gr::SetViewPort(dc, 0, 0, layout::kScreen.w, layout::kScreen.h, true);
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
