#pragma once
// Drawing contexts, brushes, bitmaps, fonts and cursors are 16-bit handles
// (0 = none), never reused while alive.

#include <cstdint>

namespace gr {

using Handle = uint16_t;

}  // namespace gr
