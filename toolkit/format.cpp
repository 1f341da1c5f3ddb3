#include "toolkit/format.h"

#include <cmath>
#include <cstdio>

namespace {

// A whole-valued real in decimal, without a fraction and without "-0".
std::string WholeText(double w) {
    if (w == 0 || std::isnan(w)) return "0";
    if (std::isinf(w)) return w > 0 ? "inf" : "-inf";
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
