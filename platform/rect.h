#pragma once
// Points, sizes and rectangles of the screen: one family for every layer.
// A rectangle excludes its right and bottom edges: it contains (x, y) when
// left <= x < right and top <= y < bottom.

namespace gr {

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0, height = 0;
    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    // The rectangle of width w and height h whose top-left corner is (x, y).
    static constexpr Rect FromXYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
    static constexpr Rect FromPointSize(Point p, Size s) { return FromXYWH(p.x, p.y, s.width, s.height); }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Point origin() const { return {left, top}; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // Whether the two share a pixel.
    constexpr bool intersects(const Rect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    // Smaller by dx on the left and the right, by dy at the top and the
    // bottom (larger for negative amounts).
    constexpr Rect inset(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    constexpr Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // The middle, rounded towards the top-left: where a click surely lands in it.
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// ---- The window system's own spelling of the same operations ---------------------

void SetRect(Rect& r, int left, int top, int right, int bottom);
void SetRectEmpty(Rect& r);
void InflateRect(Rect& r, int dx, int dy);
bool PtInRect(const Rect& r, Point p);

}  // namespace gr
