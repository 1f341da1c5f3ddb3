/*
 * Checks that a map of fonts and cursors loads from disk with its contents intact, and that a
 * spoiled or absent one yields no map. One test reads the built map; the other encodes a small
 * map, writes it out and loads it back. Load reports through its result, so the map is tested
 * before it is used.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/resmap.h"
#include "tests/support/scratch.h"

namespace {

// The built map holds both fonts (8 x 12 and 8 x 16 cells) and the ten
// cursors, each with its hot spot inside it.
TEST(ResourceMap, TheBuiltMap) {
    const resmap::MapFile file = resmap::Load("TORVEL.MAP");
    ASSERT_TRUE(file.map) << file.error;
    const resmap::Map& m = *file.map;
    ASSERT_EQ(m.fonts.size(), 2u);
    EXPECT_EQ(m.fonts[0].width, 8);
    EXPECT_EQ(m.fonts[0].height, 12);
    EXPECT_EQ(m.fonts[1].width, 8);
    EXPECT_EQ(m.fonts[1].height, 16);
    ASSERT_EQ(m.cursors.size(), 10u);
    for (const resmap::Cursor& c : m.cursors) {
        EXPECT_LT(c.hotX, c.width);
        EXPECT_LT(c.hotY, c.height);
        // Pixels are stored row by row, so the hot spot is at hotY * width + hotX, and it must be
        // a drawn pixel.
        EXPECT_NE(c.pixels[size_t(c.hotY) * c.width + c.hotX], resmap::kClear);
    }
}

TEST(ResourceMap, RoundTripAndDamage) {
    resmap::Map m;
    resmap::Font f;
    f.width = 3;
    f.height = 2;
    // 256 characters of two rows, one byte a row.
    f.bits.assign(size_t{256} * 2, 0);
    // The top row of A: 0xA0 is 10100000 and the highest bit is the leftmost pixel, so pixels 0
    // and 2 are set and 1 is clear.
    f.bits[2 * size_t('A')] = 0xA0;
    m.fonts.push_back(f);
    m.cursors.push_back(resmap::Cursor{2, 1, 1, 0, {resmap::kBlack, resmap::kWhite}});
    std::vector<uint8_t> bytes = resmap::Encode(m);
    Scratch s("resmap");
    auto write = [](const char* name, const std::vector<uint8_t>& b) {
        std::FILE* out = std::fopen(name, "wb");
        std::fwrite(b.data(), 1, b.size(), out);
        std::fclose(out);
    };
    write("good.map", bytes);
    const resmap::MapFile good = resmap::Load("good.map");
    ASSERT_TRUE(good.map) << good.error;
    const resmap::Map& back = *good.map;
    EXPECT_TRUE(back.fonts[0].Pixel('A', 0, 0));
    EXPECT_FALSE(back.fonts[0].Pixel('A', 1, 0));
    EXPECT_TRUE(back.fonts[0].Pixel('A', 2, 0));
    EXPECT_EQ(back.cursors[0].hotX, 1);
    EXPECT_EQ(back.cursors[0].pixels[1], resmap::kWhite);
    // Flipping a single bit must be enough for the whole map to be refused.
    bytes[40] ^= 1;
    write("bad.map", bytes);
    const resmap::MapFile bad = resmap::Load("bad.map");
    EXPECT_FALSE(bad.map);
    EXPECT_NE(bad.error.find("damaged"), std::string::npos);
    EXPECT_FALSE(resmap::Load("none.map").map);
}

}  // namespace
