#pragma once
// Where the parts of a window stand: its frame, title bar, icon bar, work
// area and close button, the buttons of a question box and the rows of a
// menu box. The window manager and the dialogs draw and hit-test with these
// very constants and functions, and whoever clicks (the screens' layout, the
// demo recorder, the traded-game player, the tests) asks them too, so that
// a click always lands where the part is drawn.

#include <cstdint>
#include <initializer_list>

#include "platform/rect.h"

constexpr int MaxMenu = 14;      // icon slots of an icon bar
constexpr int SmallButton = 15;  // frame button size
constexpr int LargeButton = 33;  // icon-bar button size

enum WinType : uint8_t {
    EMPTY_SPACE = 0,         // no frame buttons; Esc and outside clicks do not close
    SYSTEM_MENU = 1,         // icon bar, 37 pixels high
    HORISONTAL_CONTROL = 2,  // horizontal scroll bar, 19 pixels
    VERTICAL_CONTROL = 3,    // vertical scroll bar, 19 pixels
};

// A set of WinType in one byte, bit n for member n.
using WinTypeSet = uint8_t;
constexpr WinTypeSet WinSet(std::initializer_list<WinType> members) {
    WinTypeSet s = 0;
    for (WinType m : members) s = static_cast<WinTypeSet>(s | (1u << m));
    return s;
}
constexpr bool InSet(WinTypeSet s, WinType m) { return (s >> m) & 1u; }

namespace wm {

inline constexpr int kFrameUnit = 3;  // a window's frame is twice this wide
inline constexpr int kFrame = 2 * kFrameUnit;
inline constexpr int kTitleHeight = 17;
inline constexpr int kIconBarHeight = 37;
inline constexpr int kScrollBarWidth = 19;
inline constexpr int kIconPitch = 43;    // from one icon of an icon bar to the next
inline constexpr int kIconBoxSize = 35;  // where a click takes an icon
// The first icon needs a window wider than this; each further one 39 more.
inline constexpr int kFirstIconRoom = kFrame + 48, kNextIconRoom = 39;

constexpr int IconBarHeight(WinTypeSet t) { return InSet(t, SYSTEM_MENU) ? kIconBarHeight : 0; }
constexpr int HBarHeight(WinTypeSet t) { return InSet(t, HORISONTAL_CONTROL) ? kScrollBarWidth : 0; }
constexpr int VBarWidth(WinTypeSet t) { return InSet(t, VERTICAL_CONTROL) ? kScrollBarWidth : 0; }

// The work area of a window placed at r: inside the frame, below the title
// bar and the icon bar, left of and above the scroll bars.
constexpr gr::Rect WorkArea(gr::Rect r, WinTypeSet t) {
    return {r.left + kFrame, r.top + kFrame + kTitleHeight + IconBarHeight(t), r.right - kFrame - VBarWidth(t),
            r.bottom - kFrame - HBarHeight(t)};
}
// Its top-left corner, for a window at w.
constexpr gr::Point WorkOrigin(gr::Point w, bool iconBar) {
    return WorkArea(gr::Rect::FromPointSize(w, {}), iconBar ? WinSet({SYSTEM_MENU}) : 0).origin();
}

// The text lines of a work area as a window writes them: the first one
// kTextMargin in from the work area's left and top, each as high as the
// game's font. Line k (0-based) is the strip across the work area it stands in.
inline constexpr int kTextMargin = 4;
inline constexpr int kTextLineHeight = 12;
constexpr gr::Rect TextLine(gr::Rect work, int k) {
    const int top = work.top + kTextMargin + kTextLineHeight * k;
    return {work.left, top, work.right, top + kTextLineHeight};
}

// Whether a window w wide has room for k icons.
constexpr bool IconFits(int width, int k) { return width > kFirstIconRoom + kNextIconRoom * (k - 1); }
// Icon k (1-based, counted among the shown icons) of the icon bar of a
// window at w: where a click takes it, and where its picture is drawn.
constexpr gr::Rect IconBox(gr::Point w, int k) {
    return gr::Rect::FromXYWH(w.x + kFrame + 1 + kIconPitch * (k - 1), w.y + kFrame + 2, kIconBoxSize, kIconBoxSize);
}
constexpr gr::Point IconPicture(gr::Point w, int k) {
    return {w.x + kFrame + 3 + kIconPitch * (k - 1), w.y + kFrame + 3};
}
// A point where a click surely takes icon k.
constexpr gr::Point IconPoint(gr::Point w, int k) { return IconBox(w, k).centre(); }
// The same for a screen's named command, numbered as its icon stands.
template <typename Command>
constexpr gr::Point IconPoint(gr::Point w, Command c) {
    return IconPoint(w, static_cast<int>(c));
}

// Where a click takes the window-menu (close) button of a window at w (a
// little above the button as drawn, as the window manager always took it).
constexpr gr::Rect CloseBox(gr::Point w, bool iconBar) {
    const int t = iconBar ? LargeButton : 0;
    return {w.x + 6, w.y + t + 9, w.x + 21, w.y + t + 21};
}
constexpr gr::Point CloseButton(gr::Point w, bool iconBar) { return CloseBox(w, iconBar).centre(); }

// The buttons of a question box, from its top-left corner: its face; the
// shadow lies 2 pixels right of and below it.
constexpr gr::Rect QuestButton(bool yes) { return yes ? gr::Rect{28, 58, 138, 78} : gr::Rect{158, 58, 268, 78}; }
constexpr gr::Point QuestYes(gr::Point q) { return QuestButton(true).offset(q.x, q.y).centre(); }
constexpr gr::Point QuestNo(gr::Point q) { return QuestButton(false).offset(q.x, q.y).centre(); }

// A menu or list box: a frame row above its lines, each line as high as the
// window's font (the game's is 12), its text 9 pixels in.
inline constexpr int kMenuRowHeight = 12;
inline constexpr int kMenuFrameTop = 1;
inline constexpr int kMenuTextX = 9;
// Row r (1-based) of a box at (box.x, box.y) of the work area, width wide, in
// a window at w: its pixels, and its middle, where a click surely chooses it.
constexpr gr::Rect MenuRowBox(gr::Point w, bool iconBar, gr::Point box, int width, int r,
                              int rowHeight = kMenuRowHeight) {
    const gr::Point work = WorkOrigin(w, iconBar);
    return gr::Rect::FromXYWH(work.x + box.x, work.y + box.y + kMenuFrameTop + rowHeight * (r - 1), width, rowHeight);
}
constexpr gr::Point MenuRow(gr::Point w, bool iconBar, gr::Point box, int width, int r,
                            int rowHeight = kMenuRowHeight) {
    return MenuRowBox(w, iconBar, box, width, r, rowHeight).centre();
}

}  // namespace wm
