#pragma once
// The text lines of a window: written one under another into the current
// window's work area, scrolling the area up when they do not fit.

#include <cstdint>
#include <string>
#include <vector>

// Writes the lines into the current window's work area, the first at
// the window's text position and every later one at x = 4; afterwards the
// window's text position is (4, 4).
void ShowText(const std::vector<std::string>& lines);

struct TextShowState {
    uint16_t Wrx = 4, Wry = 4;  // the unit's own write position
};
TextShowState& TextShow();
void ResetTextShow();
