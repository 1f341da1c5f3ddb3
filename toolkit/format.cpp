#include "toolkit/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// A whole-valued real in decimal, without a fraction and without "-0".
std::string WholeText(double w) {
    if (w == 0 || std::isnan(w)) return "0";
    if (std::isinf(w)) return w > 0 ? "inf" : "-inf";
    // Every amount of a game is far below 2^63, where a whole-valued real is
    // exactly an integer: written as one, without the long way through the
    // real's decimal expansion.
    if (std::fabs(w) < 9.2e18) {
        char digits[24];
        const auto r = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(w));
        return std::string(digits, r.ptr);
    }
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", w);
    return buf;
}

}  // namespace

std::string Fix2(double x) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", x);
    std::string s = buf;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string IntText(double x) { return WholeText(std::trunc(x)); }

std::string RndText(double x) { return WholeText(std::round(x)); }

std::string NumText(long long n) { return std::to_string(n); }

std::string PadRight(const std::string& s, std::size_t n) {
    return s.size() >= n ? s : s + std::string(n - s.size(), ' ');
}

std::string PadLeft(const std::string& s, std::size_t n) {
    return s.size() >= n ? s : std::string(n - s.size(), ' ') + s;
}
