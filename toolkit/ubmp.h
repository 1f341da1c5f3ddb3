#pragma once
// BMP icons and pictures drawn through the graphics platform.

#include <cstdint>
#include <string>

#include "platform/screen.h"

// A loaded bitmap with its memory context and description.
struct BMRec {
    uint16_t BMDCR = 0;
    gr::TBitmap BInfo;
    uint16_t hBitmap = 0;
};

// Draws the BMP file at (X, Y) of the context DC (in its coordinates): copied
// when Copy is true, else combined by xor. A missing file draws nothing.
void PutBMP(uint16_t DC, int X, int Y, const std::string& FileName, bool Copy);
