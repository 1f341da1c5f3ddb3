// The game's pictures as the game will open them: every file exists in the
// game directory, is a picture the readers take, and fits the place where it
// is drawn; the English set beside it (EN/) holds the pictures with words,
// each its Russian twin but for the words. The tests run in the game directory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "tools/art/words.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadAll(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    if (!f) return {};
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

unsigned Le16(const Bytes& d, size_t o) { return d[o] | (d[o + 1] << 8); }
uint32_t Le32(const Bytes& d, size_t o) { return Le16(d, o) | (uint32_t(Le16(d, o + 2)) << 16); }

// The colours of the palette registers at start-up.
const uint8_t kEga[16][3] = {{0, 0, 0},     {0, 0, 170},     {0, 170, 0},   {0, 170, 170},  {170, 0, 0}, {170, 0, 170},
                             {255, 170, 0}, {170, 170, 170}, {85, 85, 85},  {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
                             {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};

// A decoded picture: palette indices, row by row.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    uint8_t At(int x, int y) const { return px[size_t(y) * w + x]; }
};

// Reads a scene the way the game does: 128-byte header, then per line four
// run-length coded plane lines; a byte above 192 counts a run of the next byte.
// Fails the test (and returns false) on anything the game would refuse.
bool DecodePcx(const Bytes& d, Image& img, int& bplin) {
    if (d.size() < 128) {
        ADD_FAILURE() << "shorter than a header";
        return false;
    }
    EXPECT_EQ(d[0], 10) << "manufacturer";
    EXPECT_EQ(d[1], 5) << "version";
    EXPECT_EQ(d[2], 1) << "run-length coding";
    EXPECT_EQ(d[3], 1) << "bits per pixel";
    EXPECT_EQ(d[65], 4) << "planes";
    if (d[0] != 10 || d[3] > 1 || d[65] != 4) return false;
    for (int i = 0; i < 16; ++i)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(d[16 + 3 * i + k], kEga[i][k]) << "header colour " << i;
    int x1 = int(Le16(d, 4)), y1 = int(Le16(d, 6)), x2 = int(Le16(d, 8)), y2 = int(Le16(d, 10));
    img.w = x2 - x1 + 1;
    img.h = y2 - y1 + 1;
    bplin = int(Le16(d, 66));
    EXPECT_EQ(bplin, (x2 - x1) / 8 + 1) << "bytes per plane line";
    if (img.w <= 0 || img.h <= 0 || bplin * 8 < img.w) return false;
    const size_t want = size_t(bplin) * 4 * img.h;
    Bytes raw;
    size_t i = 128;
    while (raw.size() < want && i < d.size()) {
        uint8_t b = d[i++];
        if (b > 192) {
            if (i >= d.size()) {
                ADD_FAILURE() << "run without its byte";
                return false;
            }
            raw.insert(raw.end(), size_t(b - 192), d[i++]);
        } else {
            raw.push_back(b);
        }
    }
    EXPECT_EQ(raw.size(), want) << "decoded bytes";
    EXPECT_EQ(i, d.size()) << "data after the last line";
    if (raw.size() != want) return false;
    img.px.assign(size_t(img.w) * img.h, 0);
    for (int y = 0; y < img.h; ++y)
        for (int p = 0; p < 4; ++p)
            for (int x = 0; x < img.w; ++x)
                if (raw[(size_t(y) * 4 + p) * bplin + x / 8] & (0x80 >> (x % 8)))
                    img.px[size_t(y) * img.w + x] |= uint8_t(1 << p);
    return true;
}

bool DecodeBmp(const Bytes& d, Image& img) {
    if (d.size() < 54 + 64 || d[0] != 'B' || d[1] != 'M') {
        ADD_FAILURE() << "not a BMP";
        return false;
    }
    EXPECT_EQ(Le32(d, 14), 40u) << "info header size";
    EXPECT_EQ(Le16(d, 26), 1u) << "planes";
    EXPECT_EQ(Le16(d, 28), 4u) << "bits per pixel";
    EXPECT_EQ(Le32(d, 30), 0u) << "compression";
    uint32_t used = Le32(d, 46);
    EXPECT_TRUE(used == 0 || used == 16) << "palette entries";
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(d[54 + 4 * i + 2], kEga[i][0]) << "palette red " << i;
        EXPECT_EQ(d[54 + 4 * i + 1], kEga[i][1]) << "palette green " << i;
        EXPECT_EQ(d[54 + 4 * i + 0], kEga[i][2]) << "palette blue " << i;
    }
    img.w = int(int32_t(Le32(d, 18)));
    img.h = int(int32_t(Le32(d, 22)));
    EXPECT_GT(img.h, 0) << "stored bottom-up";
    if (img.w <= 0 || img.h <= 0 || Le16(d, 28) != 4) return false;
    const size_t row = (size_t(img.w + 1) / 2 + 3) / 4 * 4, at = Le32(d, 10);
    EXPECT_GE(d.size(), at + row * img.h) << "pixel data";
    if (d.size() < at + row * img.h) return false;
    img.px.assign(size_t(img.w) * img.h, 0);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            uint8_t b = d[at + size_t(img.h - 1 - y) * row + x / 2];
            img.px[size_t(y) * img.w + x] = x % 2 ? b & 15 : b >> 4;
        }
    return true;
}

int Colours(const Image& img) { return int(std::set<uint8_t>(img.px.begin(), img.px.end()).size()); }

// Is the picture one colour inside the rectangle (picture coordinates)?
bool Plain(const Image& img, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (img.At(x, y) != img.At(x0, y0)) return false;
    return true;
}

// Where each scene is drawn (screen) and the area it may cover: the work area
// of its window, or less where text or a ticker follows. A scene is placed in
// whole bytes: its left edge rounded down, its width rounded up to 8 pixels.
struct Scene {
    const char* name;
    int x, y, right, bottom;
    bool exact;  // must fill the area exactly
};
const Scene kScenes[] = {
    {"comm.pcx", 0, 0, 640, 350, true},      {"rekl.pcx", 0, 0, 640, 350, true},
    {"final.pcx", 0, 0, 640, 350, true},     {"street_1.pcx", 8, 61, 632, 261, true},
    {"street_2.pcx", 8, 61, 632, 261, true}, {"street_3.pcx", 8, 61, 632, 261, true},
    {"street_4.pcx", 8, 61, 632, 261, true}, {"street_5.pcx", 8, 61, 632, 261, true},
    {"street_6.pcx", 8, 61, 632, 261, true}, {"stock.pcx", 8, 105, 634, 344, false},
    {"bank.pcx", 8, 105, 634, 344, false},   {"depot.pcx", 8, 105, 634, 344, false},
    {"map.pcx", 8, 91, 634, 342, false},     {"omka.pcx", 8, 68, 634, 319, false},
    {"tarh.pcx", 110, 123, 466, 300, false}, {"end.pcx", 18, 27, 237, 158, false},
};

// The pictures that carry words: each language's set has its own.
const char* const kWordPictures[] = {"comm.pcx",     "rekl.pcx",     "final.pcx",    "end.pcx",
                                     "omka.pcx",     "tarh.pcx",     "stock.pcx",    "bank.pcx",
                                     "depot.pcx",    "map.pcx",      "street_1.pcx", "street_2.pcx",
                                     "street_3.pcx", "street_4.pcx", "street_5.pcx", "street_6.pcx"};

bool HasWords(const std::string& name) {
    for (const char* n : kWordPictures)
        if (name == n) return true;
    return false;
}

// The file of a picture in a language's set: its own folder's for a picture
// with words, the main set's for the rest.
std::string InSet(const art::Words& set, const std::string& name) {
    return *set.folder && HasWords(name) ? std::string(set.folder) + "/" + name : name;
}

bool Decode(const std::string& file, Image& img) {
    int bplin = 0;
    return DecodePcx(ReadAll(file), img, bplin);
}

struct Bitmap {
    std::string name;
    int maxW, maxH;
};

std::vector<Bitmap> Bitmaps() {
    std::vector<Bitmap> out;
    // Icon bars: menu + the window's letter + the icon number, each in a 35-pixel square.
    const std::pair<const char*, int> bars[] = {{"1", 13}, {"s", 4}, {"b", 8}, {"d", 4}, {"m", 6}, {"a", 4},
                                                {"e", 5},  {"v", 4}, {"i", 6}, {"c", 4}, {"l", 2}};
    for (auto [letter, n] : bars)
        for (int i = 1; i <= n; ++i) out.push_back({std::string("menu") + letter + std::to_string(i) + ".bmp", 33, 33});
    // City pictures: rows 33 apart in the fares window, text five characters in.
    for (int i = 1; i <= 6; ++i) out.push_back({std::to_string(i) + ".bmp", 40, 33});
    out.push_back({"fortune.bmp", 40, 37});
    out.push_back({"dollars.bmp", 40, 37});
    out.push_back({"crime.bmp", 56, 70});
    out.push_back({"tornado.bmp", 56, 70});
    out.push_back({"town.bmp", 24, 20});
    return out;
}

TEST(Pictures, EverySceneIsAPictureTheGameReadsAndFitsItsPlace) {
    for (const art::Words* set : art::kLanguages) {
        for (const Scene& s : kScenes) {
            const std::string file = InSet(*set, s.name);
            if (*set->folder && file == s.name) continue;  // the main set's, seen already
            SCOPED_TRACE(file);
            Bytes d = ReadAll(file);
            if (d.empty()) {
                ADD_FAILURE() << "missing from the game directory";
                continue;
            }
            EXPECT_LT(d.size(), 65536u) << "must load in one piece";
            Image img;
            int bplin = 0;
            if (!DecodePcx(d, img, bplin)) continue;
            int left = s.x / 8 * 8;
            if (s.exact) {
                EXPECT_EQ(img.w, s.right - s.x);
                EXPECT_EQ(img.h, s.bottom - s.y);
            }
            EXPECT_LE(left + bplin * 8, s.right) << "width " << img.w;
            EXPECT_LE(s.y + img.h, s.bottom) << "height " << img.h;
            EXPECT_GE(img.w, (s.right - s.x) * 3 / 4) << "leaves much of its place empty";
            EXPECT_GE(img.h, (s.bottom - s.y) * 3 / 4) << "leaves much of its place empty";
            EXPECT_GE(Colours(img), 4) << "a blank picture";
        }
    }
}

TEST(Pictures, EveryBitmapIsASixteenColourBmpThatFitsItsPlace) {
    for (const Bitmap& b : Bitmaps()) {
        SCOPED_TRACE(b.name);
        Bytes d = ReadAll(b.name);
        if (d.empty()) {
            ADD_FAILURE() << "missing from the game directory";
            continue;
        }
        Image img;
        if (!DecodeBmp(d, img)) continue;
        EXPECT_LE(img.w, b.maxW);
        EXPECT_LE(img.h, b.maxH);
        EXPECT_GE(img.w, b.maxW / 2);
        EXPECT_GE(img.h, b.maxH / 2);
        EXPECT_GE(Colours(img), 3) << "a blank picture";
    }
}

TEST(Pictures, HelpIsTheSameQuestionMarkEverywhere) {
    const char* help[] = {"menu113.bmp", "menus4.bmp", "menub8.bmp", "menud4.bmp", "menum6.bmp",
                          "menua4.bmp",  "menue5.bmp", "menuv4.bmp", "menuc4.bmp"};
    Bytes first = ReadAll(help[0]);
    ASSERT_FALSE(first.empty());
    for (const char* h : help) EXPECT_EQ(ReadAll(h), first) << h;
    // And no other icon looks like it.
    for (const Bitmap& b : Bitmaps()) {
        bool isHelp = false;
        for (const char* h : help) isHelp = isHelp || b.name == h;
        if (!isHelp) {
            EXPECT_NE(ReadAll(b.name), first) << b.name;
        }
    }
}

TEST(Pictures, TheStreetViewsShareSkyAndRoad) {
    // Walking pushes one view into the next: the top row of sky and the road's
    // bottom row must run on unchanged from view to view.
    for (const art::Words* set : art::kLanguages) {
        std::vector<Image> views(6);
        for (int v = 0; v < 6; ++v)
            ASSERT_TRUE(Decode(InSet(*set, "street_" + std::to_string(v + 1) + ".pcx"), views[v]));
        for (int v = 0; v < 6; ++v) {
            const Image& a = views[v];
            const Image& b = views[(v + 1) % 6];
            for (int y : {0, a.h - 1})
                for (int x = 0; x < a.w; ++x)
                    ASSERT_EQ(a.At(x, y), b.At(x, y)) << set->folder << " view " << v + 1 << " row " << y;
        }
    }
}

TEST(Pictures, TextIsWrittenOverPlainParts) {
    for (const art::Words* set : art::kLanguages) {
        SCOPED_TRACE(set->folder);
        // The closing picture's advertising line covers its bottom 13 rows.
        Image fin;
        ASSERT_TRUE(Decode(InSet(*set, "final.pcx"), fin));
        EXPECT_TRUE(Plain(fin, 0, 337, 640, 350));
        // The sponsor's office: the ticker and the two company lines at the top,
        // the address near the bottom (screen rows 68-106 and 284-314; the picture is at (8, 68)).
        Image omka;
        ASSERT_TRUE(Decode(InSet(*set, "omka.pcx"), omka));
        EXPECT_TRUE(Plain(omka, 22, 0, 602, 38));
        EXPECT_TRUE(Plain(omka, 40, 216, 584, 246));
    }
}

TEST(Pictures, TheMapMarksEachCityWhereTheGameCirclesIt) {
    // A city at (x, y) of the city table is circled at picture point (x - 1, y);
    // the map carries the ring in dark red, the colour that covers the circle.
    struct {
        int x, y;
    } cities[] = {{20, 52}, {304, 12}, {133, 183}, {261, 219}, {453, 145}, {585, 94}};
    for (const art::Words* set : art::kLanguages) {
        Image map;
        ASSERT_TRUE(Decode(InSet(*set, "map.pcx"), map));
        for (auto c : cities) {
            EXPECT_EQ(map.At(c.x - 1 + 4, c.y), 4) << set->folder << " " << c.x << "," << c.y;
            EXPECT_EQ(map.At(c.x - 1 - 4, c.y), 4) << set->folder << " " << c.x << "," << c.y;
        }
    }
    Image town;
    ASSERT_TRUE(DecodeBmp(ReadAll("town.bmp"), town));
    // town.bmp goes at (x - 9, y - 7): its middle is on the circle's centre.
    EXPECT_EQ(town.w / 2, 8);
    EXPECT_EQ(town.h / 2, 7);
}

TEST(Pictures, TheSponsorsAddressIsStoredComplemented) {
    for (const art::Words* set : art::kLanguages) {
        const std::string file = *set->folder ? std::string(set->folder) + "/adr.dat" : "adr.dat";
        SCOPED_TRACE(file);
        Bytes d = ReadAll(file);
        ASSERT_FALSE(d.empty());
        std::string line;
        for (uint8_t b : d) line.push_back(char(uint8_t(~b)));
        EXPECT_EQ(line, cp866::Utf8ToCp866(set->sponsor_address));
        for (char ch : line) EXPECT_GE(uint8_t(ch), 32) << "a control character in the line";
    }
}

// The English set: a folder of the game directory holding the pictures with
// words under their Russian twins' names, the sponsor's address and the
// language's catalogue of texts.
TEST(EnglishPictures, TheFolderHoldsEveryPictureWithWordsAndNothingElse) {
    std::set<std::string> want(std::begin(kWordPictures), std::end(kWordPictures)), found;
    want.insert("adr.dat");
    want.insert("torvel.mo");
    for (const auto& e : std::filesystem::directory_iterator(art::kEnglish.folder))
        found.insert(e.path().filename().string());
    EXPECT_EQ(found, want);
    for (const char* name : kWordPictures) {
        SCOPED_TRACE(name);
        Image ru, en;
        ASSERT_TRUE(Decode(name, ru));
        ASSERT_TRUE(Decode(InSet(art::kEnglish, name), en));  // the palette checked too
        EXPECT_EQ(en.w, ru.w);
        EXPECT_EQ(en.h, ru.h);
    }
}

TEST(EnglishPictures, DifferFromTheirTwinsOnlyWhereTheWordsStand) {
    // Where each picture's words are drawn (picture coordinates, right and
    // bottom excluded): the English picture differs from the Russian one
    // somewhere in there and nowhere else, so that every free band, every
    // door inside a click area and every city ring stays as it is.
    struct Box {
        int x0, y0, x1, y1;
    };
    struct Case {
        const char* name;
        std::vector<Box> words;
    };
    // A city's name stands on a label under its ring.
    std::vector<Box> map = {{476, 212, 610, 242}, {590, 12, 620, 28}};  // the country and the compass's north
    for (auto [x, y] : {std::pair{20, 52}, {304, 12}, {133, 183}, {261, 219}, {453, 145}, {585, 94}})
        map.push_back({x - 64, y + 5, x + 62, y + 23});
    const Case cases[] = {
        {"comm.pcx", {{100, 14, 540, 164}}},
        {"rekl.pcx", {{100, 10, 560, 104}, {0, 296, 640, 340}}},
        {"final.pcx", {{100, 18, 540, 84}}},
        {"end.pcx", {{8, 10, 124, 50}}},
        {"omka.pcx", {{272, 70, 352, 92}, {120, 186, 250, 210}, {376, 186, 476, 210}}},
        {"tarh.pcx", {{176, 12, 340, 36}, {40, 150, 312, 166}}},
        {"stock.pcx", {{238, 20, 612, 118}}},
        {"bank.pcx", {{132, 11, 252, 31}}},
        {"depot.pcx", {{379, 152, 445, 174}}},
        {"map.pcx", map},
        {"street_1.pcx", {{168, 56, 264, 73}}},
        {"street_2.pcx", {{225, 70, 358, 96}}},
        {"street_3.pcx", {{140, 60, 208, 77}, {372, 52, 482, 74}}},
        {"street_4.pcx", {{242, 68, 342, 94}}},
        {"street_5.pcx", {{252, 86, 362, 102}}},
        {"street_6.pcx", {{282, 54, 393, 76}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image ru, en;
        ASSERT_TRUE(Decode(c.name, ru));
        ASSERT_TRUE(Decode(InSet(art::kEnglish, c.name), en));
        ASSERT_EQ(en.w, ru.w);
        ASSERT_EQ(en.h, ru.h);
        int differ = 0, outside = 0;
        for (int y = 0; y < ru.h; ++y)
            for (int x = 0; x < ru.w; ++x) {
                if (ru.At(x, y) == en.At(x, y)) continue;
                ++differ;
                bool inWords = false;
                for (const Box& b : c.words) inWords = inWords || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
                if (!inWords && outside++ == 0)
                    ADD_FAILURE() << "first difference outside the words at " << x << "," << y;
            }
        EXPECT_GT(differ, 0) << "the same as the Russian picture";
        EXPECT_EQ(outside, 0) << "pixels differ outside the words";
    }
}

}  // namespace
