// DEMO.REC as the demo reads it: its records and the seed of its first line,
// and each record's target brought into a confinement rectangle.
#include <cstddef>
#include <cstdint>
#include <string>

#include "demo/demo_rec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kDemoRecMax) return -1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)DemoRecording::HeaderSeed(text);
    gr::Rect clip;
    clip.left = 1, clip.top = 1, clip.right = 638, clip.bottom = 349;
    for (const DemoRecord& r : DemoRecording::Parse(text)) {
        gr::Point p = ClampedTarget(r.X, r.Y, clip);
        if (p.x < clip.left || p.x >= clip.right || p.y < clip.top || p.y >= clip.bottom) __builtin_trap();
    }
    return 0;
}
