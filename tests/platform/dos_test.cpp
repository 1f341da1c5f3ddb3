/*
 * Checks the platform layer's dealings with the outside: DOS path names matched to files on disk,
 * bounded reads of outside input, and the ways the program ends. The file tests make their files
 * by relative names inside a scratch folder. Calls that end the process run in a child, whose exit
 * code and output are compared; the last test has the exit thrown as an exception instead and
 * stays in this process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "platform/start.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch.h"

namespace {

TEST(Files, PathsAreFoundWithoutRegardToCase) {
    gr::testing::Reset();
    Scratch s("paths");
    std::filesystem::create_directories("TASK");
    std::filesystem::create_directories("SAVE");
    std::ofstream("TASK/default.dat") << "model";
    std::ofstream("SAVE/Игра.bis") << "save";
    std::ofstream("TORVEL.MAP") << "map";
    struct Case {
        std::string dos, resolved;
    };
    // Names on disk are UTF-8 and the Russian names asked for are CP866, so a match takes a
    // conversion as well as case folding of Cyrillic. Parts that are found come back in the disk's
    // spelling; a part that is not found keeps its own.
    const Case cases[] = {
        {"TASK\\DEFAULT.DAT", "TASK/default.dat"},
        {"task\\Default.Dat", "TASK/default.dat"},
        {"torvel.map", "TORVEL.MAP"},
        {"SAVE\\ИГРА.BIS"_cp, "SAVE/Игра.bis"},
        {"save\\игра.bis"_cp, "SAVE/Игра.bis"},
        {"save\\new.bis", "SAVE/new.bis"},      // a new file in the existing folder
        {"NOFOLDER\\a.txt", "NOFOLDER/a.txt"},  // nothing found: as given
        {"TASK\\", "TASK"},
        {"final.txt", "final.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(dos::ResolvePath(c.dos), c.resolved) << c.dos;
    std::string abs = (s.Dir() / "task").string();
    EXPECT_EQ(dos::ResolvePath(abs + "\\DEFAULT.DAT"), (s.Dir() / "TASK/default.dat").string());

    std::FILE* f = dos::OpenFile("Task\\Default.DAT", "rb");
    ASSERT_TRUE(f);
    // Zeroed and longer than the five bytes read, so the text is terminated for the string
    // comparison.
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 5, f), 5u);
    std::fclose(f);
    EXPECT_STREQ(buf, "model");
    // Writing resolves the folder too: save becomes the existing SAVE, while the new file keeps
    // the case it was given.
    f = dos::OpenFile("save\\Second.bis", "wb");
    ASSERT_TRUE(f);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists("SAVE/Second.bis"));
}

// Runs body in a child process, which body is expected to end itself.
ChildResult RunChild(const std::function<void()>& body) {
    return RunInChild([&body](const ChildOutput&) {
        body();
        // Reached only if body returns; 99 is neither 203 nor 1, so the exit code checks below
        // would fail.
        return 99;
    });
}

// Outside input is read only from regular files and only up to a limit: a
// folder, a FIFO or a device is refused at once (a FIFO without a writer would
// block for ever, /dev/zero never ends).
TEST(Files, ReadingOutsideInputIsBoundedAndTakesRegularFilesOnly) {
    gr::testing::Reset();
    Scratch s("bounded");
    std::ofstream("small.dat") << "12345";
    std::filesystem::create_directories("folder.pcx");
    ASSERT_EQ(mkfifo("pipe.dat", 0600), 0);
    struct Case {
        std::string path;
        std::size_t limit;
        dos::ReadResult result;
        std::string bytes;
    };
    // The limit is inclusive: the five bytes of small.dat are read with limit 5 and refused whole
    // with 4, not cut short.
    const Case cases[] = {
        {"small.dat", 5, dos::ReadResult::Read, "12345"}, {"small.dat", 4, dos::ReadResult::TooLarge, ""},
        {"none.dat", 5, dos::ReadResult::Missing, ""},    {"folder.pcx", 5, dos::ReadResult::NotAFile, ""},
        {"pipe.dat", 5, dos::ReadResult::NotAFile, ""},   {"/dev/zero", 5, dos::ReadResult::NotAFile, ""},
    };
    for (const Case& c : cases) {
        // The old content shows that a refused read empties the string.
        std::string bytes = "old";
        EXPECT_EQ(dos::ReadFile(c.path, c.limit, bytes), c.result) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
    }
    std::string bytes;
    EXPECT_EQ(dos::ReadDosFile("SMALL.DAT", 10, bytes), dos::ReadResult::Read);
}

TEST(Exit, RuntimeError203) {
    ChildResult r = RunChild([] {
        gr::testing::Reset();
        dos::RuntimeError(203);
    });
    EXPECT_EQ(r.code, 203);
    EXPECT_EQ(r.err, "Runtime error 203\n");
}

TEST(Exit, MissingResourceMapNamesTheFile) {
    ChildResult r = RunChild([] {
        gr::testing::Reset();
        gr::SetMapName("NOSUCH");
        gr::InitGraph();
    });
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("NOSUCH.MAP"), std::string::npos) << r.out;
}

TEST(Exit, ThrowsInTestsWhenAsked) {
    gr::testing::Reset();
    gr::testing::ThrowOnExit(true);
    try {
        dos::Exit(0);
        // Reached only if Exit returns, which it must not do even when it throws.
        FAIL();
    } catch (const gr::testing::ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
    // One byte below 350000; the Reset that follows must drop this value again.
    gr::testing::SetFreeMemory(349999);
    EXPECT_EQ(dos::FreeMemory(), 349999u);
    gr::testing::Reset();
    EXPECT_GT(dos::FreeMemory(), 350000u);
}

}  // namespace
