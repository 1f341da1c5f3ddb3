// A model file (TASK\<name>) as the catalogue reads it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "market/model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxModelBytes) return -1;
    ModelText m = ParseModel(std::string_view(reinterpret_cast<const char*>(data), size));
    if (m.ok) {
        for (const auto& k : m.kinds)
            for (int y = -1; y <= 11; ++y) (void)k.YearCoef(y);
    }
    return 0;
}
