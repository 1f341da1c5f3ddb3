#pragma once
// Points and rectangles of the screen. Rectangles exclude their right and
// bottom edges: PtInRect(R, P) is left <= x < right and top <= y < bottom.

#include <cstdint>

namespace gr {

struct TPoint {
    int16_t x = 0, y = 0;
};

struct TRect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
};

// ---- Rectangles -----------------------------------------------------------------

void SetRect(TRect& r, int left, int top, int right, int bottom);
void SetRectEmpty(TRect& r);
void CopyRect(TRect& dst, const TRect& src);
void OffsetRect(TRect& r, int dx, int dy);
void InflateRect(TRect& r, int dx, int dy);
bool PtInRect(const TRect& r, TPoint p);

}  // namespace gr
