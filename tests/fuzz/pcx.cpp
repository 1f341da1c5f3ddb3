// A PCX picture drawn into display memory by the toolkit's reader, at the
// top left of page 0 with its palette and near the bottom right of page 1.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/headless.h"
#include "toolkit/efflib.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gr::testing::Reset(TORV_FUZZ_CORPUS "/resmap/TORVEL.MAP");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxPcxBytes) return -1;
    std::span<const uint8_t> buf(data, size);
    pcxBufferDisplay(buf, 0, 0, 0, 1);
    pcxBufferDisplay(buf, 632, 343, 1, 0);
    return 0;
}
