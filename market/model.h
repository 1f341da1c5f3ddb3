#pragma once
// The goods catalogue and the model file it is read from.
//
// A model file (TASK\<name>) is text: a header line with the robbery factor and
// the currency base, then one record of eight lines per kind of goods:
//   Num / name (first 12 characters of the line) / 12 monthly coefficients /
//   10 yearly coefficients / smallest and largest batch volume / smallest and
//   largest batch cost / storage-time value / weight coefficient.
// Values are separated by blanks or tabs; text after the values of a line is
// skipped. Lines may end in LF or CR LF; a Ctrl-Z ends the file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One kind of goods.
struct TLotInt {
    int16_t Num = 0;
    int16_t TimeKeep = 0;
    int16_t CoefWeight = 0;
    std::string Name;  // at most 12 characters
    double VolBatchHigh = 0;
    double VolBatchLow = 0;
    double CostBatchHigh = 0;
    double CostBatchLow = 0;
    std::array<double, 12> Mon{};
    std::array<double, 10> Year{};

    // The yearly coefficient of game year y. The catalogue has years 0..9; the
    // eleventh year (y = 10) keeps the coefficient of year 9.
    double YearCoef(int y) const;
};

// The catalogue: the kinds of goods in file order; the index of a kind is its
// goods index (Num - 1).
using TLotIntColl = std::vector<TLotInt>;

// The largest model file read.
constexpr std::size_t kMaxModelBytes = 1 << 20;

// What a model file holds, or where it stops being readable.
struct ModelText {
    bool ok = false;
    int errorLine = 0;  // 1-based line of the first fault when !ok
    double grb = 0;     // robbery factor
    int16_t valut = 0;  // currency base, already divided by 6
    TLotIntColl kinds;
};

// Reads the bytes of a model file. A record must be complete and its Num must
// be its position (1, 2, 3, ...); blank lines after the last record are ignored.
// Values that would make a lot's volume or price, a per-unit lot's value or
// the banks' currency rate overflow (or come near it: the game adds them up)
// are refused at the line that holds them, and so is a robbery factor whose
// draw is no 32-bit whole number.
ModelText ParseModel(std::string_view bytes);

// A model file TASK\<fileName> read: Loaded with its text, Missing when there
// is no such file that can be read (or it is far larger than any model),
// Malformed where ParseModel stops (text.errorLine names the faulty line).
enum class ModelLoad { Loaded, Missing, Malformed };
struct ModelFile {
    ModelLoad result = ModelLoad::Missing;
    ModelText text;
};
ModelFile ReadModelFile(const std::string& fileName);
