// What the machine's build does its own way, beside its window
// (sdl_backend.cpp) and its screenshots (screenshots.cpp); the browser's
// build has web_host.cpp in their place.

#include <sys/stat.h>

#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/bytes.h"
#include "platform/decimal.h"
#include "platform/files.h"

bool SameBytes(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

namespace dos {

// The machine's file system shows every file as it is.
void Refresh(const std::string&) {}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace dos

namespace gr::detail::host {

mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace gr::detail::host
