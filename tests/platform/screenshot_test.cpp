// Screenshots: the names they take in a folder that already holds some (and
// gets more from elsewhere meanwhile), the screenshot key's notice, shown
// over the frame for a moment and never part of a screenshot or the trace,
// and the banner, shown and screenshot only where its place is plain.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/banner.h"
#include "platform/cp866.h"
#include "platform/handle.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/screen.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_run.h"
#include "tests/support/scratch.h"

namespace {

namespace fs = std::filesystem;

char Name[32];
const char* Shot(int n) {
    std::snprintf(Name, sizeof Name, "screen%03d.png", n);
    return Name;
}

TEST(Screenshots, TheFirstFreeNumberThenOnwardsNeverOverwritingAFile) {
    gr::testing::Reset();
    Scratch scratch("shot_names");
    for (int n : {1, 2, 3, 4, 6, 7, 8}) WriteWholeFile(Shot(n), "earlier");
    WriteWholeFile("screen05.png", "not ours");  // names that are no screenshot's
    WriteWholeFile("screen005.png.bak", "not ours");
    EXPECT_EQ(gr::SaveScreenshot(), "screen005.png");
    EXPECT_EQ(gr::SaveScreenshot(), "screen009.png");

    // Another game in the same folder takes the next number meanwhile.
    WriteWholeFile(Shot(10), "other game");
    EXPECT_EQ(gr::SaveScreenshot(), "screen011.png");
    EXPECT_EQ(ReadWholeFile(Shot(10)), "other game");

    // A screenshot deleted frees its number again; a link planted in a
    // name's place is never followed.
    fs::remove(Shot(2));
    fs::create_symlink("victim.png", Shot(12));
    EXPECT_EQ(gr::SaveScreenshot(), "screen002.png");
    EXPECT_EQ(gr::SaveScreenshot(), "screen013.png");
    EXPECT_FALSE(fs::exists("victim.png"));
    EXPECT_EQ(ReadWholeFile(Shot(1)), "earlier");
    EXPECT_FALSE(LoadShot(Shot(13)).Empty());
}

// What the player sees, against what the screenshot holds.
std::vector<uint8_t> Shown() { return gr::testing::ScreenRgb(true); }

TEST(Screenshots, TheKeyNamesItsFileForAMomentOverWhatIsShown) {
    const gr::Handle dc = gr::testing::Reset();
    Scratch scratch("shot_notice");
    gr::SelectObject(dc, gr::CreateSolidBrush(gr::RGB(0, 0, 170)));
    gr::Bar(dc, 0, 200, 640, 350);
    const std::vector<uint8_t> before = Shown();
    const std::size_t traced = gr::testing::Trace().size();

    struct Case {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"a second and a little", [] { gr::testing::AdvanceClock(1300); }},
        {"a key", [] { gr::detail::KeyStruck(0x1C, 13); }},
        {"a click", [] { gr::testing::MouseButton(0, true); }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gr::detail::ScreenshotKey();
        const std::string file = Shot(++n);
        EXPECT_EQ(gr::detail::NoticeText(), "Снимок экрана записан в "_cp + file);
        EXPECT_NE(Shown(), before);
        // The file and the screenshot's picture hold the screen without it.
        EXPECT_EQ(gr::testing::ScreenRgb(false), before);
        EXPECT_EQ(LoadShot(file).rgb, before);
        c.end();
        EXPECT_EQ(gr::detail::NoticeText(), "");
        EXPECT_EQ(Shown(), before);
    }
    // Shorter than a second and a little, it stays.
    gr::detail::ScreenshotKey();
    gr::testing::AdvanceClock(900);
    EXPECT_NE(gr::detail::NoticeText(), "");
    EXPECT_EQ(gr::testing::Trace().size(), traced);  // the record of what the game showed has none of it
    gr::testing::AdvanceClock(400);
    EXPECT_EQ(gr::detail::NoticeText(), "");
}

// The banner lies over a plain place of the picture as shown and as
// screenshot, traced once; it waits while something else is drawn there,
// and takes nothing of the picture with it when it goes.
TEST(Screenshots, TheBannerLiesOnlyOverAPlainPlaceAndLeavesThePictureWhole) {
    const gr::Handle dc = gr::testing::Reset();
    Scratch scratch("shot_banner");
    const auto blue = gr::CreateSolidBrush(gr::RGB(0, 0, 170)), grey = gr::CreateSolidBrush(gr::RGB(170, 170, 170));
    gr::SelectObject(dc, blue);
    gr::Bar(dc, 0, 200, 640, 350);
    const std::vector<uint8_t> plain = Shown();
    const std::size_t traced = gr::testing::Trace().size();

    gr::ShowBanner("Демонстрация"_cp, 337, 14);
    const std::vector<uint8_t> shown = Shown();
    EXPECT_NE(shown, plain);
    EXPECT_EQ(LoadShot(gr::SaveScreenshot()).rgb, shown);
    ASSERT_EQ(gr::testing::Trace().size(), traced + 1);
    EXPECT_EQ(gr::testing::Trace().back().Line(), "text 272 337 14 Демонстрация");

    // A window's corner in its place: the banner waits, the picture as drawn.
    gr::SelectObject(dc, grey);
    gr::Bar(dc, 0, 300, 273, 340);
    const std::vector<uint8_t> covered = Shown();
    gr::HideBanner();
    EXPECT_EQ(Shown(), covered);
    gr::ShowBanner("Демонстрация"_cp, 337, 14);
    gr::SelectObject(dc, blue);
    gr::Bar(dc, 0, 300, 273, 340);
    EXPECT_EQ(Shown(), shown);

    gr::HideBanner();
    EXPECT_EQ(Shown(), plain);
    EXPECT_EQ(LoadShot(gr::SaveScreenshot()).rgb, plain);
}

// The notice is in the words of the language played.
TEST(Screenshots, TheNoticeIsInTheWordsSet) {
    gr::testing::Reset();
    Scratch scratch("shot_notice_words");
    gr::PlatformWords english = gr::FullPlatformWords();
    english.ScreenshotSaved = "Screenshot written to ";
    gr::SetPlatformWords(english);
    gr::detail::ScreenshotKey();
    EXPECT_EQ(gr::detail::NoticeText(), "Screenshot written to screen001.png");
    gr::SetPlatformWords(gr::FullPlatformWords());
    gr::detail::EndNotice();
}

}  // namespace
