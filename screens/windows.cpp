#include "screens/windows.h"

#include "market/world.h"
#include "platform/cp866.h"
#include "platform/input.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/rwlib.h"
#include "toolkit/ubmp.h"

void WaitWindowClosed() {
    uint8_t cmd = 0;
    do {
        WinMonitor(cmd);
    } while (cmd != layout::kCmdClosed);
}

void OpenColouredWindow(const std::string& key, WinTypeSet type, int x, int y, int w, int h,
                        const std::string& title, const std::vector<std::string>& lines, int32_t frame,
                        int32_t inner, int32_t titleBar, int32_t titleText, uint8_t save) {
    NewWindow(key, type, uint16_t(x), uint16_t(y), uint16_t(w), uint16_t(h), title, hDefaultFont(), frame, inner,
              titleBar, titleText, "", EmptyProc, save);
    if (!lines.empty()) SetWindowLines(lines);
}

void OpenColouredWindow(const std::string& key, WinTypeSet type, gr::Rect r, const std::string& title,
                        const std::vector<std::string>& lines, int32_t frame, int32_t inner, int32_t titleBar,
                        int32_t titleText, uint8_t save) {
    OpenColouredWindow(key, type, r.left, r.top, r.width(), r.height(), title, lines, frame, inner, titleBar, titleText, save);
}

void SetWindowLines(const std::vector<std::string>& lines) {
    WinPtr win = CurrentWindow();
    win->TextCol = std::make_unique<TStrColl>(int(lines.size()), 1);
    for (const std::string& s : lines) win->TextCol->Insert(s);
}

void OpenWindow(const std::string& key, WinTypeSet type, int x, int y, int w, int h, const std::string& title,
                const std::vector<std::string>& lines, uint8_t save) {
    OpenColouredWindow(key, type, x, y, w, h, title, lines, int32_t(Ocean[WinFrame]), int32_t(Ocean[DeskTop]),
                       int32_t(Ocean[ActTitle]), int32_t(Ocean[TitleText]), save);
}

void OpenWindow(const std::string& key, WinTypeSet type, gr::Rect r, const std::string& title,
                const std::vector<std::string>& lines, uint8_t save) {
    OpenWindow(key, type, r.left, r.top, r.width(), r.height(), title, lines, save);
}

void SetIcons(int n) {
    WinPtr win = CurrentWindow();
    for (int i = 1; i <= MaxMenu; ++i) win->UsMenu[i] = uint16_t(i <= n ? i : 0);
}

void PutPicture(int x, int y, const std::string& file) { PutBMP(CurrentWindow()->DCR, x, y, file, true); }

void ShowScene(const std::string& file, int x, int y, int page, int setPal) {
    gr::ShowCursor(false);
    pcxFileDisplay(file, x, y, page, setPal);
    gr::SetCursor(hDefaultCursor());
    gr::ShowCursor(true);
}

void WaitButton() {
    for (;;) {
        uint16_t code = EMUL_PROC();
        if (code == gr::evKeyDown || code == gr::evLMouseDown || code == gr::evRMouseDown) return;
    }
}

strArr LotRows(const TLotColl& coll, int& n) {
    std::vector<std::string> lines;
    n = FillLotLines(coll, lines);
    strArr rows(n);
    for (int k = 0; k < n; ++k) rows[k + 1] = lines[k];
    return rows;
}

void ListLotRows(int top, const strArr& rows, int n) {
    if (n > 0) List(&Ocean, layout::kLotRowsX, top, layout::kLotRowsWidth, layout::kLotRowsHeight, n, &rows);
}

int ChooseLotRow(int top, const strArr& rows, int n) {
    return Menu(&Ocean, layout::kLotRowsX, top, layout::kLotRowsWidth, layout::kLotRowsHeight, n, &rows);
}

std::vector<std::string> WithLotHead(std::vector<std::string> first) {
    for (const std::string& h : LotTableHead()) first.push_back(h);
    return first;
}

std::vector<std::string> CityKeyLines(std::size_t width, const std::string& head) {
    const auto& names = NameCity();
    std::vector<std::string> lines{head};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string word = names[i] + (i + 1 < names.size() ? "," : ".");
        if (lines.back().size() + 1 + word.size() > width) lines.push_back(word);
        else lines.back() += " " + word;
    }
    return lines;
}
