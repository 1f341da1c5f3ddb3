/*
 * Writes a block of text lines at the current window's text position and scrolls the work area up
 * whenever the next line would not fit. Font and text colour are whatever the window's context
 * holds.
 */
#include "toolkit/textshow.h"

#include <memory>

#include "platform/handle.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "toolkit/window_stack.h"

namespace {
std::unique_ptr<TextShowState> gTextShow;
}

TextShowState& TextShow() {
    if (!gTextShow) gTextShow = std::make_unique<TextShowState>();
    return *gTextShow;
}

void ResetTextShow() { gTextShow = std::make_unique<TextShowState>(); }

void ShowText(const std::vector<std::string>& lines) {
    WinPtr w = CurrentWindow();
    if (!w) return;
    const gr::Handle dc = w->DCR;
    const int h = gr::TextHeight(dc, "W");
    gr::Rect v;
    gr::GetViewPort(dc, v);
    const int vw = v.right - v.left;
    const int vh = v.bottom - v.top;
    gr::SetBkMode(dc, gr::Transparent);
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SetTextCharExtra(dc, 0);
    int x = w->MarkX;
    int y = w->MarkY;
    const int n = int(lines.size());
    for (int i = 0; i < n; ++i) {
        gr::OutTextXY(dc, x, y, lines[std::size_t(i)]);
        x = 4;
        y += h;
        // Scrolls only when another line follows. With h = 16, vh = 100 and a start at 4, six
        // lines bring y to 100; 116 > 100, so y goes back to 84 for the seventh.
        if (i + 1 < n && y + h > vh) {
            // Move the work area's content up and clear the bottom.
            gr::BitBlt(dc, 0, 0, vw, vh - h, dc, v.left, v.top + h + 1, gr::SrcCopy);
            y -= h;
            gr::Handle white = gr::CreateSolidBrush(gr::RGB(255, 255, 255));
            gr::Handle old = gr::SelectObject(dc, white);
            gr::Bar(dc, 0, y, vw, y + 2 * h);
            gr::SelectObject(dc, old);
            gr::DeleteObject(white);
        }
    }
    w->MarkX = 4;
    w->MarkY = 4;
    TextShow().Wrx = 4;
    TextShow().Wry = 4;
}
