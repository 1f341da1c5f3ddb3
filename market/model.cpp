#include "market/model.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "market/edition_rules.h"
#include "platform/decimal.h"
#include "platform/files.h"

double TLotInt::YearCoef(int y) const {
    if (y < 0) y = 0;
    if (y > 9) y = 9;
    return Year[y];
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The lines of the file: cut at Ctrl-Z, split at LF, a CR before the LF dropped.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::size_t eof = bytes.find('\x1A');
    if (eof != std::string_view::npos) bytes = bytes.substr(0, eof);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        std::string_view line = bytes.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// The blank-separated words at the start of a line.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}
    bool Next(std::string_view& word) {
        std::size_t i = 0;
        while (i < rest_.size() && IsBlank(rest_[i])) ++i;
        if (i == rest_.size()) return false;
        std::size_t j = i;
        while (j < rest_.size() && !IsBlank(rest_[j])) ++j;
        word = rest_.substr(i, j - i);
        rest_ = rest_.substr(j);
        return true;
    }

private:
    std::string_view rest_;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A real in ordinary decimal notation: sign, digits with an optional fraction,
// an optional exponent. The whole word must be the number.
bool ParseReal(std::string_view w, double& out) {
    std::size_t i = 0;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < w.size() && IsDigit(w[i])) ++i, ++digits;
    if (i < w.size() && w[i] == '.') {
        ++i;
        while (i < w.size() && IsDigit(w[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < w.size() && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < w.size() && (w[i] == '+' || w[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < w.size() && IsDigit(w[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != w.size()) return false;
    std::string_view body = w;
    if (body.front() == '+') body.remove_prefix(1);
    const std::optional<double> value = dos::ParseDecimal(body);
    if (value) out = *value;
    return value.has_value();
}

// A 16-bit signed integer: sign and digits only.
bool ParseInt16(std::string_view w, int16_t& out) {
    std::size_t i = 0;
    bool neg = false;
    if (i < w.size() && (w[i] == '+' || w[i] == '-')) neg = w[i++] == '-';
    if (i == w.size()) return false;
    long v = 0;
    for (; i < w.size(); ++i) {
        if (!IsDigit(w[i])) return false;
        v = v * 10 + (w[i] - '0');
        if (v > 32768) return false;
    }
    if (neg) v = -v;
    if (v > 32767) return false;
    out = static_cast<int16_t>(v);
    return true;
}

// Reads the numbers at the start of one line; false when one is missing or
// is not a number.
template <typename T, typename Parse>
bool ReadValues(std::string_view line, T* out, int n, Parse parse) {
    Words words(line);
    for (int k = 0; k < n; ++k) {
        std::string_view w;
        if (!words.Next(w) || !parse(w, out[k])) return false;
    }
    return true;
}

bool ReadReals(std::string_view line, double* out, int n) { return ReadValues(line, out, n, ParseReal); }

bool ReadInts(std::string_view line, int16_t* out, int n) { return ReadValues(line, out, n, ParseInt16); }

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsBlank(c) && c != '\r') return false;
    return true;
}

// What the game works out of a model's values must stay finite, with room
// for the sums a game makes of it: the cash of eleven years of deals (some
// 35 000 lots pass through the six exchanges), deposits with their interest
// and credits of ten times a deposit borrowed on one another in six banks
// stay far below 10^20 times a lot's value or volume.
constexpr double kRoom = 1e20;

bool Fits(double x) { return std::isfinite(x * kRoom); }

// The largest magnitude GeneratVar(low, high) can give, worked out the way
// it works: the mean, and the spread times up to two (the sum of its twelve
// draws less six, over three); infinite where a step of it overflows.
double DrawBound(double low, double high) {
    const double mean = (low + high) / 2, spread = (high - low) / 2;
    return std::fabs(mean) + std::fabs(spread * 6) / 3;
}

double LargestOf(const double* values, int n) {
    double m = 0;
    for (int k = 0; k < n; ++k) m = std::max(m, std::fabs(values[k]));
    return m;
}

// The robbery draw rnd(RandomInt(100) * grb) is a 32-bit whole number.
bool RobberyFits(double grb) { return std::fabs(grb) * 99 < 2147483648.0; }

// The line of a kind's record (counted from 0) whose values take a price or
// a volume of the game beyond what it can hold, or -1. A lot's volume is a
// draw from the volume range; its price weighs three draws from the cost
// range by the month's and the year's coefficients (weights up to 0.4, 0.4
// and 0.2); a per-unit lot is worth its price times its volume, and a sale
// multiplies a buyer's lot value by the units sold before it divides.
int KindOutOfRange(const TLotInt& k) {
    const double volume = DrawBound(k.VolBatchLow, k.VolBatchHigh);
    if (!Fits(volume)) return 4;
    const double draw = DrawBound(k.CostBatchLow, k.CostBatchHigh);
    if (!Fits(draw)) return 5;
    const double byMonth = 0.4 * draw * LargestOf(k.Mon.data(), 12);
    if (!Fits(byMonth)) return 2;
    const double byYear = 0.4 * draw * LargestOf(k.Year.data(), 10);
    if (!Fits(byYear)) return 3;
    const double price = byYear + byMonth + 0.2 * draw;
    if (!Fits(price)) return 5;
    const double value = k.CoefWeight == 1 ? price * std::max(1.0, volume) : price;
    if (!Fits(value) || !Fits(value * volume)) return 4;
    return -1;
}

}  // namespace

ModelText ParseModel(std::string_view bytes) {
    ModelText m;
    std::vector<std::string_view> lines = SplitLines(bytes);
    auto fail = [&m](std::size_t index) {
        m.ok = false;
        m.errorLine = int(index) + 1;
        m.kinds.clear();
        return std::move(m);
    };
    // Header: robbery factor and currency base.
    if (lines.empty()) return fail(0);
    {
        Words words(lines[0]);
        std::string_view w;
        int16_t base = 0;
        if (!words.Next(w) || !ParseReal(w, m.grb)) return fail(0);
        if (!words.Next(w) || !ParseInt16(w, base)) return fail(0);
        m.valut = static_cast<int16_t>(base / 6);
        if (!RobberyFits(m.grb)) return fail(0);
    }
    // The bank's currency rate: the base times the sums of the goods'
    // monthly and yearly coefficients, the largest of each kind summed.
    double monthSum = 0, yearSum = 0;
    std::size_t at = 1;
    for (;;) {
        while (at < lines.size() && IsBlankLine(lines[at])) ++at;
        if (at >= lines.size()) {
            if (m.kinds.empty()) return fail(at);  // a header without goods
            break;
        }
        TLotInt kind;
        // Line k of the record, read in order; a missing line is a fault there.
        std::size_t k = 0;
        std::string_view line;
        auto next = [&]() {
            line = at + k < lines.size() ? lines[at + k] : std::string_view();
            return at + k++ < lines.size();
        };
        double range[2];
        if (!next() || !ReadInts(line, &kind.Num, 1) || kind.Num != int(m.kinds.size()) + 1) return fail(at);
        if (!next()) return fail(at + 1);
        kind.Name = std::string(line.substr(0, 12));
        if (!next() || !ReadReals(line, kind.Mon.data(), 12)) return fail(at + 2);
        if (!next() || !ReadReals(line, kind.Year.data(), 10)) return fail(at + 3);
        if (!next() || !ReadReals(line, range, 2)) return fail(at + 4);
        kind.VolBatchLow = range[0];
        kind.VolBatchHigh = range[1];
        if (!next() || !ReadReals(line, range, 2)) return fail(at + 5);
        kind.CostBatchLow = range[0];
        kind.CostBatchHigh = range[1];
        if (!next() || !ReadInts(line, &kind.TimeKeep, 1)) return fail(at + 6);
        if (!next() || !ReadInts(line, &kind.CoefWeight, 1)) return fail(at + 7);
        if (int out = KindOutOfRange(kind); out >= 0) return fail(at + std::size_t(out));
        monthSum += LargestOf(kind.Mon.data(), 12);
        if (!Fits(std::fabs(double(m.valut)) * monthSum * yearSum)) return fail(at + 2);
        yearSum += LargestOf(kind.Year.data(), 10);
        if (!Fits(std::fabs(double(m.valut)) * monthSum * yearSum)) return fail(at + 3);
        m.kinds.push_back(std::move(kind));
        at += 8;
    }
    m.ok = true;
    return m;
}

ModelFile ReadModelFile(const std::string& fileName) {
    // A model of 15 kinds takes a few kilobytes; a file far beyond that, or
    // one that is not a regular file, is not a model.
    std::string bytes;
    if (dos::ReadDosFile("TASK\\" + fileName, kMaxModelBytes, bytes) != dos::ReadResult::Read) return {};
    ModelFile file{ModelLoad::Loaded, ParseModel(bytes)};
    if (!file.text.ok) file.result = ModelLoad::Malformed;
    // The goods of a built-in model in the language played.
    for (TLotInt& kind : file.text.kinds) kind.Name = GoodsNameShown(kind.Name);
    return file;
}
