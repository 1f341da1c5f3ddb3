// Pictures read from a language's folder first: the language's own picture
// where the folder holds one, the main set's otherwise, whatever was kept.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "platform/pictures.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch.h"

namespace {

namespace fs = std::filesystem;

// The bytes a picture is read as, or "(none)".
std::string Read(const std::string& name) {
    std::shared_ptr<const std::string> bytes;
    if (pictures::Read(name, 1 << 16, bytes) != dos::ReadResult::Read) return "(none)";
    return *bytes;
}

class PictureFolder : public ::testing::Test {
protected:
    void SetUp() override {
        pictures::SetFolder("");
        pictures::Forget();
        fs::create_directory("en");
        WriteWholeFile("sign.pcx", "main sign");
        WriteWholeFile("en/sign.pcx", "english sign");
        WriteWholeFile("icon.bmp", "main icon");
    }
    void TearDown() override { pictures::SetFolder(""); }
    static void LookAgainLater() {
        std::this_thread::sleep_for(std::chrono::milliseconds(pictures::kLookAgainMs + 10));
    }
    Scratch scratch_{"picture_folder"};
};

TEST_F(PictureFolder, TakesTheLanguagesOwnPictureAndTheMainOneForTheRest) {
    EXPECT_EQ(Read("sign.pcx"), "main sign");
    pictures::SetFolder("EN");  // the folder and the names found without regard to case
    EXPECT_EQ(Read("SIGN.PCX"), "english sign");
    EXPECT_EQ(Read("sign.pcx"), "english sign");
    EXPECT_EQ(Read("icon.bmp"), "main icon");
    EXPECT_EQ(Read("none.bmp"), "(none)");
    // Back to the main set: nothing kept from the folder is given.
    pictures::SetFolder("");
    EXPECT_EQ(Read("sign.pcx"), "main sign");
}

TEST_F(PictureFolder, SeesAPicturePutIntoTheFolderOrTakenOutOfIt) {
    pictures::SetFolder("EN");
    EXPECT_EQ(Read("icon.bmp"), "main icon");
    EXPECT_EQ(Read("sign.pcx"), "english sign");
    WriteWholeFile("en/icon.bmp", "english icon");
    fs::remove("en/sign.pcx");
    LookAgainLater();
    EXPECT_EQ(Read("icon.bmp"), "english icon");
    EXPECT_EQ(Read("sign.pcx"), "main sign");
}

}  // namespace
