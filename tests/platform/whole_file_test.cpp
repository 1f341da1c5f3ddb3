// Files the game writes whole (saved games, final.txt, the reports): another
// process writing the same name at the same moment, links planted in the
// folder and a write that fails half way never leave anything but the old
// file or the new one, whole, and never reach outside the folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/files.h"
#include "tests/support/child_process.h"
#include "tests/support/file_bytes.h"
#include "tests/support/scratch.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Two games' worth of bytes of the size of a saved game, different all through.
std::string Game(char fill) { return std::string(13000, fill) + std::string(1, char(fill + 1)); }

TEST(WholeFile, TwoProcessesWritingOneNameLeaveOneOfTheirFilesWhole) {
    Scratch scratch("whole_file_two");
    fs::create_directory("SAVE");
    const std::string a = Game('a'), b = Game('x');
    ChildResult r = RunInChild([&](const ChildOutput& out) {
        const pid_t other = fork();
        if (other == 0) {
            int failed = 0;
            for (int i = 0; i < 300; ++i) failed += !dos::WriteDosFileWhole("SAVE\\1.bis", a);
            _exit(failed == 0 ? 0 : 1);
        }
        int failed = 0, broken = 0;
        for (int i = 0; i < 300; ++i) {
            failed += !dos::WriteDosFileWhole("SAVE\\1.bis", b);
            std::string now;
            if (dos::ReadDosFile("SAVE\\1.bis", 1 << 20, now) != dos::ReadResult::Read || (now != a && now != b))
                ++broken;
        }
        int status = 0;
        waitpid(other, &status, 0);
        out("failed " + std::to_string(failed) + ", broken " + std::to_string(broken) + ", other " +
            std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "\n");
        return 0;
    });
    EXPECT_EQ(r.out, "failed 0, broken 0, other 0\n");
    const std::string last = ReadWholeFile("SAVE/1.bis");
    EXPECT_TRUE(last == a || last == b);
    EXPECT_EQ(Names("SAVE"), std::set<std::string>{"1.bis"});  // no temporary file left
}

TEST(WholeFile, LinksInTheFolderAreNeverWrittenThrough) {
    Scratch scratch("whole_file_links");
    fs::create_directory("SAVE");
    fs::create_directory("elsewhere");
    WriteWholeFile("elsewhere/victim", "victim");
    WriteWholeFile("elsewhere/old", "old game");
    // The old fixed temporary name and the target itself lead outside.
    fs::create_symlink("../elsewhere/victim", "SAVE/~torv.tmp");
    fs::create_symlink("../elsewhere/old", "SAVE/5.bis");
    ASSERT_TRUE(dos::WriteDosFileWhole("SAVE\\5.bis", "new game"));
    EXPECT_EQ(ReadWholeFile("elsewhere/victim"), "victim");
    EXPECT_EQ(ReadWholeFile("elsewhere/old"), "old game");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("SAVE/5.bis")));
    EXPECT_EQ(ReadWholeFile("SAVE/5.bis"), "new game");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("SAVE/~torv.tmp")));
    EXPECT_EQ(Names("SAVE"), (std::set<std::string>{"5.bis", "~torv.tmp"}));
    // An ordinary new file's permissions, not a temporary file's.
    EXPECT_NE(fs::status("SAVE/5.bis").permissions() & fs::perms::owner_read, fs::perms::none);
    EXPECT_EQ(fs::status("SAVE/5.bis").permissions() & fs::perms::others_write, fs::perms::none);
}

// The disk filling up half way through (a file size limit, as a full disk
// answers the write), a folder in the file's place, no folder at all.
TEST(WholeFile, AWriteThatFailsLeavesTheOldFileAndNothingElse) {
    Scratch scratch("whole_file_fails");
    fs::create_directory("SAVE");
    WriteWholeFile("SAVE/1.bis", "old game");
    ChildResult full = RunInChild([](const ChildOutput& out) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit lim{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        out(dos::WriteDosFileWhole("SAVE\\1.bis", Game('q')) ? "written\n" : "refused\n");
        return 0;
    });
    EXPECT_EQ(full.out, "refused\n");
    EXPECT_EQ(ReadWholeFile("SAVE/1.bis"), "old game");

    fs::create_directory("SAVE/2.bis");
    EXPECT_FALSE(dos::WriteDosFileWhole("SAVE\\2.bis", "game"));
    EXPECT_TRUE(fs::is_directory("SAVE/2.bis"));
    EXPECT_FALSE(dos::WriteDosFileWhole("NOWHERE\\3.bis", "game"));
    EXPECT_EQ(Names("SAVE"), (std::set<std::string>{"1.bis", "2.bis"}));
}

}  // namespace
