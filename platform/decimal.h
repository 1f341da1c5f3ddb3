#pragma once
// Decimal numbers read from text, the same in every build.

#include <optional>
#include <string_view>

namespace dos {

// The double nearest the number the text writes, correctly rounded: digits
// with an optional fraction and exponent after an optional minus sign, a form
// the caller has checked. Nothing when the number lies outside a double's
// range or the text holds more than the number. Each build reads it with what
// its libraries offer (native_host.cpp, web_host.cpp).
std::optional<double> ParseDecimal(std::string_view text);

}  // namespace dos
