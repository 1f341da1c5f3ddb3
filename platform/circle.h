#pragma once
// The outline of a circle as the screen shows it. The 350 rows fill a 4:3
// picture, so a pixel is 480 / 350 times as tall as it is wide: a circle of
// radius r is r pixels wide and UprightRadius(r) pixels high. The picture
// generator draws with the same routine, so rings in the pictures match the
// circles the game draws over them.

#include <algorithm>
#include <cmath>

namespace gr {

inline int UprightRadius(int r) { return int(std::lround(r * 350.0 * 4 / (640.0 * 3))); }

// Calls put(dx, dy) for the outline points of one quadrant of an ellipse with
// radii rx, ry; the caller mirrors them into the four quadrants. Steps along
// whichever axis changes slower, so the outline has no gaps.
template <class Put>
void EllipseQuadrant(int rx, int ry, Put put) {
    if (rx == 0 || ry == 0) {
        for (int dx = 0; dx <= rx; ++dx) put(dx, 0);
        for (int dy = 0; dy <= ry; ++dy) put(0, dy);
        return;
    }
    for (int dx = 0; dx <= rx; ++dx) {
        double f = 1.0 - double(dx) * dx / (double(rx) * rx);
        int dy = int(std::lround(ry * std::sqrt(std::max(0.0, f))));
        if (double(dx) * ry * ry <= double(dy) * rx * rx) put(dx, dy);
    }
    for (int dy = 0; dy <= ry; ++dy) {
        double f = 1.0 - double(dy) * dy / (double(ry) * ry);
        int dx = int(std::lround(rx * std::sqrt(std::max(0.0, f))));
        if (double(dx) * ry * ry >= double(dy) * rx * rx) put(dx, dy);
    }
}

}  // namespace gr
