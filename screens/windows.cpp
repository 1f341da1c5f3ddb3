/*
 * Draws straight on the screen, sizes windows to their text, and wraps the toolkit's number entry
 * and event wait for the screens. Notes in the icon bar go through PaintOnScreen, which sets up
 * the context and puts its font and justification back around the caller's drawing. Measuring and
 * painting both select the window manager's default font, so measured widths match what is drawn.
 */
#include "screens/windows.h"

#include <algorithm>

#include "market/world.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "screens/layout.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/geometry.h"
#include "toolkit/window.h"

std::optional<std::string> SelectNum(gr::Point p, const std::string& prompt, std::string offer) {
    // offer is this function's own copy, so the entry can change it without touching the caller's
    // string.
    if (!SelectNum(p.x, p.y, prompt, offer)) return std::nullopt;
    return offer;
}

void ShowScene(const std::string& file, int x, int y, int page, int setPal) {
    gr::ShowCursor(false);
    pcxFileDisplay(file, x, y, page, setPal);
    gr::SetCursor(WindowManager().DefaultCursor());
    gr::ShowCursor(true);
}

void IconBarNote(gr::Rect room, const std::vector<NoteText>& texts) {
    constexpr gr::Colour kIconBarGrey = gr::RGB(192, 192, 192);  // the icon bar's own
    gr::Handle dc = gr::CreateDC();
    PaintOnScreen(dc, room, kIconBarGrey, [&] {
        gr::SetTextColor(dc, kBlack);
        for (const NoteText& t : texts) {
            // Set for each text, as a centred note would otherwise leave its justification to the
            // next one.
            gr::SetTextJustify(dc, t.centred ? gr::CenterText : gr::LeftText, gr::TopText);
            gr::OutTextXY(dc, t.at.x, t.at.y, t.text);
        }
    });
    gr::DeleteObject(dc);
}

gr::Rect FittedTo(gr::Rect placement, const std::vector<std::string>& lines) {
    gr::Handle dc = gr::CreateDC();
    // Must come before the measuring, since TextWidth depends on the font selected in dc.
    gr::SelectObject(dc, gr::Handle(WindowManager().DefaultFont()));
    int width = placement.width();
    for (const std::string& line : lines)
        width = std::max(width, 2 * (wm::kFrame + wm::kTextMargin) + gr::TextWidth(dc, line));
    gr::DeleteObject(dc);
    return layout::Widened(placement, width);
}

void PaintOnScreen(gr::Handle dc, gr::Rect area, gr::Colour fill, const std::function<void()>& draw) {
    const gr::Rect screen = layout::kScreen;
    gr::ShowCursor(false);
    gr::SetViewPort(dc, screen.left, screen.top, screen.right, screen.bottom, true);
    gr::Handle brush = gr::CreateSolidBrush(fill);
    gr::Handle oldBrush = gr::SelectObject(dc, brush);
    gr::BarRect(dc, area);
    // The brush is taken out of the context before it is deleted.
    gr::SelectObject(dc, oldBrush);
    gr::DeleteObject(brush);
    gr::Handle oldFont = gr::SelectObject(dc, gr::Handle(WindowManager().DefaultFont()));
    gr::SetBkMode(dc, gr::Transparent);
    draw();
    gr::SetTextJustify(dc, gr::LeftText, gr::TopText);
    gr::SelectObject(dc, oldFont);
    gr::ShowCursor(true);
}

void WaitButton() {
    for (;;) {
        // Other events are taken from the queue and dropped.
        uint16_t code = EMUL_PROC();
        if (code == gr::evKeyDown || code == gr::evLMouseDown || code == gr::evRMouseDown) return;
    }
}

std::vector<std::string> CityKeyLines(std::size_t width, const std::string& head) {
    const auto& names = NameCity();
    std::vector<std::string> lines{head};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string word = names[i] + (i + 1 < names.size() ? "," : ".");
        // The 1 is the joining space: with width 12, a 4-character line takes a 5-character word
        // (10), but not another (16). A word longer than width still gets a line of its own,
        // uncut.
        if (lines.back().size() + 1 + word.size() > width)
            lines.push_back(word);
        else
            lines.back() += " " + word;
    }
    return lines;
}
