// Reading model files: the header, the records, the forms of a DOS text file
// and the files that cannot be used.
#include <gtest/gtest.h>

#include <string>

#include "market/model.h"
#include "platform/cp866.h"

namespace {

// One record of the model format with the given number and name line.
std::string Record(int num, const std::string& name, const char* eol = "\n") {
    std::string e = eol;
    return std::to_string(num) + e + name + e + "1 1.1 1.2 1.3 1.4 1.5 1.6 1.7 1.8 1.9 2.0 2.1" + e +
           "1 2 3 4 5 6 7 8 9 10" + e + "100 300" + e + "10 20" + e + "180" + e + "1" + e;
}

std::string Records(int n) {
    std::string s;
    // Numbering starts at 1 because the parser refuses a record whose Num is not its position in
    // the file.
    for (int k = 1; k <= n; ++k) s += Record(k, "Товар" + std::to_string(k));
    return s;
}

TEST(ModelFile, ReadsHeaderAndRecordFields) {
    ModelText m = ParseModel("1.5 600\n" + Record(1, "Зерно"_cp));
    ASSERT_TRUE(m.ok);
    EXPECT_DOUBLE_EQ(m.grb, 1.5);
    EXPECT_EQ(m.valut, 100);
    ASSERT_EQ(m.kinds.size(), 1u);
    const TLotInt& k = m.kinds[0];
    EXPECT_EQ(k.Num, 1);
    EXPECT_EQ(k.Name, "Зерно"_cp);
    EXPECT_DOUBLE_EQ(k.Mon[0], 1);
    EXPECT_DOUBLE_EQ(k.Mon[11], 2.1);
    EXPECT_DOUBLE_EQ(k.Year[9], 10);
    // The smaller value comes first in the file; the object keeps both.
    EXPECT_DOUBLE_EQ(k.VolBatchLow, 100);
    EXPECT_DOUBLE_EQ(k.VolBatchHigh, 300);
    EXPECT_DOUBLE_EQ(k.CostBatchLow, 10);
    EXPECT_DOUBLE_EQ(k.CostBatchHigh, 20);
    EXPECT_EQ(k.TimeKeep, 180);
    EXPECT_EQ(k.CoefWeight, 1);
}

// The cut is a plain one: a name of exactly twelve characters stays whole, spaces are not trimmed
// (14 become 12), and an empty line is still taken as the name, so the lines after it keep their
// meaning.
TEST(ModelFile, NameIsTheFirstTwelveCharactersOfItsLine) {
    struct Case {
        std::string line, name;
    } cases[] = {
        {"Сахар"_cp, "Сахар"_cp},
        {"Медикаменты1"_cp, "Медикаменты1"_cp},
        {"Двадцать символов..."_cp, "Двадцать сим"_cp},
        {std::string(14, ' '), std::string(12, ' ')},
        {"", ""},
    };
    for (const Case& c : cases) {
        ModelText m = ParseModel("1 600\n" + Record(1, c.line));
        ASSERT_TRUE(m.ok) << c.line;
        EXPECT_EQ(m.kinds[0].Name, c.name);
    }
}

// The value -7 tells the two kinds of division apart: toward zero gives -1, rounding down would
// give -2. A base below 6, such as 5, becomes 0 and the file still loads.
TEST(ModelFile, CurrencyBaseIsDividedBySixTowardZero) {
    struct Case {
        const char* header;
        int valut;
    } cases[] = {{"1 600", 100}, {"1 605", 100}, {"1 -7", -1}, {"1 5", 0}};
    for (const Case& c : cases) {
        ModelText m = ParseModel(std::string(c.header) + "\n" + Records(1));
        ASSERT_TRUE(m.ok) << c.header;
        EXPECT_EQ(m.valut, c.valut) << c.header;
    }
}

TEST(ModelFile, AcceptsTheFormsOfATextFile) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR LF line ends", "1 600\r\n" + Record(1, "Кофе"_cp, "\r\n")},
        {"tabs between values", "1\t600\n" + Record(1, "Кофе"_cp)},
        {"exponents", "1.2e0 600\n" + Record(1, "Кофе"_cp)},
        {"text after the values", "1 600 грабеж и валюта\n" + Record(1, "Кофе"_cp)},
        {"no line end at the end", "1 600\n" + Record(1, "Кофе"_cp).substr(0, Record(1, "Кофе"_cp).size() - 1)},
        {"Ctrl-Z after the last record", "1 600\n" + Record(1, "Кофе"_cp) + "\x1A" + "garbage 1 2 3\n"},
        {"blank lines after the last record", "1 600\n" + Record(1, "Кофе"_cp) + "\n  \n\r\n"},
    };
    for (const Case& c : cases) {
        ModelText m = ParseModel(c.text);
        ASSERT_TRUE(m.ok) << c.what;
        // Exactly one kind must come out, so neither blank lines nor the text behind Ctrl-Z may be
        // taken for the start of a second record.
        ASSERT_EQ(m.kinds.size(), 1u) << c.what;
        EXPECT_EQ(m.kinds[0].Name, "Кофе"_cp) << c.what;  // never keeps a CR
    }
    // The loop above checks no header values, so the capital E with a negative exponent is tested
    // here by its result.
    ModelText e = ParseModel("1.5E-1 600\n" + Records(1));
    ASSERT_TRUE(e.ok);
    EXPECT_DOUBLE_EQ(e.grb, 0.15);
}

TEST(ModelFile, KeepsRecordsInFileOrder) {
    for (int n : {1, 2, 15, 16, 30}) {
        ModelText m = ParseModel("1 600\n" + Records(n));
        ASSERT_TRUE(m.ok) << n;
        ASSERT_EQ(int(m.kinds.size()), n);
        // Num runs from 1 while the index runs from 0, so kind k carries Num k + 1.
        for (int k = 0; k < n; ++k) EXPECT_EQ(m.kinds[k].Num, k + 1);
    }
}

TEST(ModelFile, RefusesUnusableFilesNamingTheLine) {
    const std::string good = Record(1, "Кофе"_cp);
    // Lines count from 1, and the text is a copy, so `good` stays as it was. The line end is left
    // in place, which keeps the numbers of all later lines. The line asked for must exist: a
    // failed find would wrap round to the start of the text.
    auto replaceLine = [](std::string text, int line, const std::string& with) {
        std::size_t start = 0;
        for (int k = 1; k < line; ++k) start = text.find('\n', start) + 1;
        std::size_t end = text.find('\n', start);
        return text.replace(start, end - start, with);
    };
    struct Case {
        const char* what;
        std::string text;
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"header without a number", "много 600\n" + good, 1},
        {"header with one value", "1.5\n" + good, 1},
        {"header only", "1 600\n", 2},
        {"header and blank lines only", "1 600\n\n\n", 4},
        {"a month that is not a number", replaceLine("1 600\n" + good, 4, "1 1 1 1 1 x 1 1 1 1 1 1"), 4},
        {"eleven months", replaceLine("1 600\n" + good, 4, "1 1 1 1 1 1 1 1 1 1 1"), 4},
        {"a number glued to text", replaceLine("1 600\n" + good, 6, "100 300abc"), 6},
        {"a real where an integer stands", replaceLine("1 600\n" + good, 8, "1.5"), 8},
        {"an integer beyond 16 bits", replaceLine("1 600\n" + good, 9, "40000"), 9},
        {"the file ends inside a record", "1 600\n" + good + "2\nЧай\n1 1 1 1 1 1 1 1 1 1 1 1\n"_cp, 13},
        {"Ctrl-Z inside a record", "1 600\n" + good.substr(0, 20) + "\x1A", 4},
        {"Num not its position", "1 600\n" + Record(1, "А"_cp) + Record(3, "Б"_cp), 10},
        {"Num 0", "1 600\n" + Record(0, "А"_cp), 2},
    };
    for (const Case& c : cases) {
        ModelText m = ParseModel(c.text);
        EXPECT_FALSE(m.ok) << c.what;
        EXPECT_EQ(m.errorLine, c.line) << c.what;
        // A refusal leaves no partial catalogue: in the case where Num is 3 instead of 2 the first
        // record was sound, yet it is not handed out either.
        EXPECT_TRUE(m.kinds.empty()) << c.what;
    }
}

// A record of one kind with its months, years, volumes, costs and weight
// lines given.
std::string KindRecord(int num, const std::string& months, const std::string& years, const std::string& volumes,
                       const std::string& costs, int coefWeight = 1) {
    // The default weight of 1 makes the kind priced per unit, which brings in the stricter limit
    // on volumes; a case that needs a lot priced whole passes 0.
    return std::to_string(num) + "\nТовар\n"_cp + months + "\n" + years + "\n" + volumes + "\n" + costs + "\n180\n" +
           std::to_string(coefWeight) + "\n";
}

// Values whose prices or volumes the game cannot hold (the exchange would
// show inf): refused at the line that holds them. Lines: 1 the header, then
// 2 Num, 3 name, 4 months, 5 years, 6 volumes, 7 costs, 9 weight.
TEST(ModelFile, RefusesValuesWhosePricesOrVolumesCannotBeHeld) {
    const std::string months = "1 1 1 1 1 1 1 1 1 1 1 1", years = "1 1 1 1 1 1 1 1 1 1";
    // The huge values stand at opposite ends of their lines, and one is negative, so the check has
    // to cover each position and go by magnitude.
    const std::string hugeMonth = "1 1 1 1 1 1 1 1 1 1 1 1e308", hugeYear = "-1e308 1 1 1 1 1 1 1 1 1";
    struct Case {
        const char* what;
        std::string text;
        int line;  // 0: the file loads
    } cases[] = {
        {"a month's coefficient", "1 600\n" + KindRecord(1, hugeMonth, years, "100 300", "10 20"), 4},
        {"a year's coefficient", "1 600\n" + KindRecord(1, months, hugeYear, "100 300", "10 20"), 5},
        {"volumes at the top", "1 600\n" + KindRecord(1, months, years, "1e308 1e308", "10 20"), 6},
        {"volumes spread wide", "1 600\n" + KindRecord(1, months, years, "-1e308 1e308", "10 20"), 6},
        {"costs", "1 600\n" + KindRecord(1, months, years, "100 300", "1e308 1e308"), 7},
        {"costs times coefficients",
         "1 600\n" + KindRecord(1, "1e150 1 1 1 1 1 1 1 1 1 1 1", years, "100 300", "1e150 2e150"), 4},
        // A per-unit lot is worth its price times its volume, and a sale
        // multiplies that by the units sold; a lot priced whole is not.
        {"per-unit value", "1 600\n" + KindRecord(1, months, years, "1e144 2e144", "10 20"), 6},
        {"the same priced whole", "1 600\n" + KindRecord(1, months, years, "1e144 2e144", "10 20", 0), 0},
        {"large but sound", "1 600\n" + KindRecord(1, months, years, "1e30 2e30", "1e40 2e40"), 0},
        {"negative volumes", "1 600\n" + KindRecord(1, months, years, "-100 100", "-5 5"), 0},
        // The banks' currency rate: the base times the sums of the goods'
        // coefficients; the second kind takes it beyond.
        {"currency rate",
         "1 32767\n" + KindRecord(1, "1e142 1 1 1 1 1 1 1 1 1 1 1", "1e142 1 1 1 1 1 1 1 1 1", "100 300", "0 0") +
             KindRecord(2, "1e142 1 1 1 1 1 1 1 1 1 1 1", "1e142 1 1 1 1 1 1 1 1 1", "100 300", "0 0"),
         13},
        {"the same on a base of 0",
         "1 5\n" + KindRecord(1, "1e142 1 1 1 1 1 1 1 1 1 1 1", "1e142 1 1 1 1 1 1 1 1 1", "100 300", "0 0") +
             KindRecord(2, "1e142 1 1 1 1 1 1 1 1 1 1 1", "1e142 1 1 1 1 1 1 1 1 1", "100 300", "0 0"),
         0},
        // The robbery draw, rnd(RandomInt(100) * grb), is a 32-bit number.
        {"robbery factor", "1e308 600\n" + Records(1), 1},
        {"robbery factor beyond 32 bits", "3e7 600\n" + Records(1), 1},
        {"robbery factor within", "2e7 600\n" + Records(1), 0},
    };
    for (const Case& c : cases) {
        ModelText m = ParseModel(c.text);
        // One column serves both checks, because errorLine stays 0 when a file loads.
        EXPECT_EQ(m.ok, c.line == 0) << c.what;
        EXPECT_EQ(m.errorLine, c.line) << c.what;
    }
}

TEST(ModelFile, YearTenUsesTheCoefficientOfYearNine) {
    ModelText m = ParseModel("1 600\n" + Records(1));
    ASSERT_TRUE(m.ok);
    EXPECT_DOUBLE_EQ(m.kinds[0].YearCoef(0), 1);
    EXPECT_DOUBLE_EQ(m.kinds[0].YearCoef(9), 10);
    // The table has ten entries, 0 to 9, so year 10 must not be used as an index. The 10 expected
    // here is the value in Year[9], not the year.
    EXPECT_DOUBLE_EQ(m.kinds[0].YearCoef(10), 10);
}

TEST(ModelFile, LoadingAMissingFileIsReportedWithItsName) {
    EXPECT_EQ(ReadModelFile("other.dat").result, ModelLoad::Missing);
    // A folder where the model should be is no model either.
    const ModelFile folder = ReadModelFile("..");
    EXPECT_EQ(folder.result, ModelLoad::Missing);
    EXPECT_TRUE(folder.text.kinds.empty());
}

TEST(ModelFile, TheShippedModelLoads) {
    const ModelFile file = ReadModelFile("default.dat");
    // The parser's line number is printed on failure, so a mistake made while editing the model
    // can be found at once.
    ASSERT_EQ(file.result, ModelLoad::Loaded) << "line " << file.text.errorLine;
    // Being the header's number divided by 6, this needs at least 6 in the file; at 0 the banks'
    // currency rate would be 0 too.
    EXPECT_GT(file.text.valut, 0);
    const auto& kinds = file.text.kinds;
    EXPECT_GE(kinds.size(), 12u);
    EXPECT_LE(kinds.size(), 15u);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const TLotInt& e = kinds[k];
        EXPECT_EQ(e.Num, int(k) + 1);
        EXPECT_LE(e.Name.size(), 12u);
        // The parser keeps trailing spaces, so padding in the file would end up in the name.
        EXPECT_NE(e.Name.back(), ' ');
        // The parser also accepts equal bounds or bounds in the wrong order as far as these tests
        // show nothing against it; the shipped model must give each draw a real range.
        EXPECT_LT(e.VolBatchLow, e.VolBatchHigh);
        EXPECT_LT(e.CostBatchLow, e.CostBatchHigh);
        // A coefficient of 1 means that the first year leaves the catalogue's prices unscaled.
        EXPECT_DOUBLE_EQ(e.Year[0], 1);
    }
    // The robbery draw is multiplied by this factor, so 0 would make each robbery take nothing.
    EXPECT_GT(file.text.grb, 0);
}

}  // namespace
