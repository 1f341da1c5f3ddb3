// The command line's keys and the seeding of the generator from /R.
#include <gtest/gtest.h>

#include "core/cmdline.h"
#include "toolkit/random.h"

namespace {

TEST(CommandLine, KeysAndTheirPasses) {
    struct Case {
        std::vector<std::string> args;
        int mouse;
        int16_t seed;
        std::string model, game;
        bool lose;
    } cases[] = {
        {{}, 903, 0, "default.dat", "", false},
        {{"/COM1"}, 900, 0, "default.dat", "", false},
        {{"/com2", "/PS2"}, 902, 0, "default.dat", "", false},   // the last one wins
        {{"/Com1", "/PS2x"}, 903, 0, "default.dat", "", false},  // matched exactly
        {{"/R=42"}, 903, 42, "default.dat", "", false},
        {{"/R=abc"}, 903, 0, "default.dat", "", false},
        {{"/R=-3"}, 903, -3, "default.dat", "", false},
        {{"/R=70000"}, 903, 4464, "default.dat", "", false},  // reduced to 16 bits
        {{"/r=5"}, 903, 0, "default.dat", "", false},         // capitals only
        {{"/m=custom.dat"}, 903, 0, "custom.dat", "", false},
        {{"/M=custom.dat"}, 903, 0, "custom.dat", "", false},
        {{"/M", "/m"}, 903, 0, "default.dat", "", false},
        {{"12", "/R=1", "x.bis"}, 903, 1, "default.dat", "x.bis", false},
        {{"x", "?"}, 903, 0, "default.dat", "?", false},
        {{"/a", "/R=2"}, 903, 2, "default.dat", "", true},
        {{"/R=2", "/A"}, 903, 2, "default.dat", "", false},  // only as the first argument
    };
    for (const Case& c : cases) {
        CommandLine cl = ParseCommandLine(c.args);
        std::string what = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(cl.mouse, c.mouse) << what;
        EXPECT_EQ(cl.seed, c.seed) << what;
        EXPECT_EQ(cl.model, c.model) << what;
        EXPECT_EQ(cl.gameName, c.game) << what;
        EXPECT_EQ(cl.loseOnEveryTrip, c.lose) << what;
    }
    EXPECT_TRUE(AsksForKeyList({"?"}));
    EXPECT_TRUE(AsksForKeyList({"?", "/R=1"}));
    EXPECT_FALSE(AsksForKeyList({"x", "?"}));
    EXPECT_FALSE(AsksForKeyList({"??"}));
    EXPECT_TRUE(AsksForKeyList({"/L=EN", "?"}));  // the list in the language named
    EXPECT_FALSE(AsksForKeyList({"/L=EN", "x", "?"}));
    EXPECT_FALSE(AsksForKeyList({"/L=EN"}));
    EXPECT_EQ(KeyList().size(), 12u);
}

// /L= names the language in either case, the last one winning; it is no
// saved game's name and leaves the other keys as they are.
TEST(CommandLine, TheLanguageKey) {
    const struct {
        std::vector<std::string> args;
        const char* language;
    } cases[] = {
        {{}, ""},      {{"/L=EN"}, "EN"},  {{"/l=en"}, "EN"}, {{"/L=RU", "/R=3"}, "RU"}, {{"/L=EN", "/L=ru"}, "RU"},
        {{"/L="}, ""}, {{"/LANG=EN"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageKey(c.args), c.language) << (c.args.empty() ? "" : c.args.back());
    const CommandLine cl = ParseCommandLine({"/L=EN", "/R=3", "12"});
    EXPECT_EQ(cl.gameName, "12");
    EXPECT_EQ(cl.seed, 3);
}

TEST(Seeding, PositiveNegativeAndClock) {
    SeedRandom(1);
    EXPECT_EQ(RandSeed(), 134775814u);  // advanced twice from 0
    SeedRandom(2);
    EXPECT_EQ(RandSeed(), 3698175007u);
    SeedRandom(-3);
    EXPECT_EQ(RandSeed(), 0u);
    SetRandSeed(12345);
    SeedRandom(0);
    // From the clock: the low word is hours * 256 + minutes.
    EXPECT_LT(RandSeed() & 0xFFFFu, 24u * 256u);
    EXPECT_LT((RandSeed() & 0xFFu), 60u);
}

}  // namespace
