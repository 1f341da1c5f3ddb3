// What the browser's build does its own way, beside the page's window
// (web_backend.cpp): the files other pages of the game stored, the
// permissions of a new file, what emscripten's C and C++ libraries lack or do
// slowly, and screenshots, which the browser takes itself. The machine's
// build has native_host.cpp and screenshots.cpp in their place.

#include <emscripten.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/bytes.h"
#include "platform/decimal.h"
#include "platform/files.h"
#include "platform/screen.h"

// The page's side: web/pre.js.
// clang-format off
EM_ASYNC_JS(void, torv_js_refresh, (const char* path), {
    if (Module["torvRefresh"]) await Module["torvRefresh"](UTF8ToString(path));
});
// clang-format on

// The browser's C library compares byte by byte, which for the tens of
// kilobytes under a window is most of the work: they are compared eight
// bytes a step.
bool SameBytes(const void* a, const void* b, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(a);
    const auto* q = static_cast<const unsigned char*>(b);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x, y;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        if (x != y) return false;
    }
    for (; i < n; ++i)
        if (p[i] != q[i]) return false;
    return true;
}

namespace dos {

// The page holds the saved games in its memory, shared with the other pages
// through the browser's storage: it takes in what they stored since.
void Refresh(const std::string& dosPath) { torv_js_refresh(ResolvePath(dosPath).c_str()); }

// emscripten's C++ library has no floating-point from_chars; its C library's
// strtod reads the same checked form, correctly rounded, and reports a value
// out of range the same way.
std::optional<double> ParseDecimal(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (errno == ERANGE || end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

}  // namespace dos

namespace gr {

// The browser's build has no libpng: the browser takes its own screenshots.
std::string SaveScreenshot() { return ""; }

namespace detail::host {

// The browser's file system has no umask (asked, it answers 0777, which would
// leave every file unreadable); its files are the page's alone.
mode_t NewFileMode() { return 0644; }

}  // namespace detail::host
}  // namespace gr
