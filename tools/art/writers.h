#pragma once
// The picture files of the game: 4-plane run-length PCX scenes, 16-colour BMP
// icons, and PNG copies for looking at them while drawing.

#include <string>
#include <vector>

#include "canvas.h"

namespace art {

// Encoded bytes of a scene: 128-byte header, then for each line the four plane
// lines (plane 0 first), each run-length coded on its own.
std::vector<uint8_t> EncodePcx(const Canvas& c);
// Uncompressed 4-bit BMP, bottom-up, with the 16 palette colours.
std::vector<uint8_t> EncodeBmp(const Canvas& c);

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
// PNG preview, each pixel drawn as a scale x scale block; with `screen` the
// rows are stretched as a 4:3 monitor shows the 350-row mode (480 / 350).
bool WritePng(const std::string& path, const Canvas& c, int scale = 1, bool screen = true);

}  // namespace art
