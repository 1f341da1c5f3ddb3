// Files the game writes whole (saved games, final.txt, the reports): another
// process writing the same name at the same moment, links planted in the
// folder and a write that fails half way never leave anything but the old
// file or the new one, whole, and never reach outside the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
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

// A write killed half way (here by the file size limit's signal, as the
// program was before it ignored it) leaves its temporary file behind; the
// next write into the folder removes it, and only what is the game's own and
// no game is writing: a temporary another game holds locked, names merely
// like ours, a link, a folder stay.
TEST(WholeFile, ATemporaryLeftByAKilledWriteGoesAtTheNextWrite) {
    Scratch scratch("whole_file_stale");
    fs::create_directory("SAVE");
    fs::create_directory("elsewhere");
    WriteWholeFile("elsewhere/victim", "victim");
    ChildResult killed = RunInChild([](const ChildOutput&) {
        signal(SIGXFSZ, SIG_DFL);
        rlimit lim{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &lim);
        dos::WriteDosFileWhole("SAVE\\1.bis", Game('k'));
        return 0;
    });
    ASSERT_FALSE(killed.exited);
    std::set<std::string> left = Names("SAVE");
    ASSERT_EQ(left.size(), 1u);
    const std::string stale = *left.begin();
    ASSERT_EQ(stale.rfind("~torv.", 0), 0u) << stale;

    const std::set<std::string> others = {"~torv.tmp",    "~torv.AbC123.bis", "x~torv.AbC123", "~torv.Ab-123",
                                          "~torv.Link12", "~torv.Fold12",     "~torv.Busy12"};
    for (const char* name : {"~torv.tmp", "~torv.AbC123.bis", "x~torv.AbC123", "~torv.Ab-123"})
        WriteWholeFile(std::string("SAVE/") + name, "not ours");
    fs::create_symlink("../elsewhere/victim", "SAVE/~torv.Link12");
    fs::create_directory("SAVE/~torv.Fold12");
    // Another game writing its temporary at this moment holds it locked.
    WriteWholeFile("SAVE/~torv.Busy12", "half a game");
    const int busy = open("SAVE/~torv.Busy12", O_RDONLY);
    ASSERT_EQ(flock(busy, LOCK_EX), 0);

    ASSERT_TRUE(dos::WriteDosFileWhole("SAVE\\2.bis", "game"));
    close(busy);
    std::set<std::string> expected = others;
    expected.insert("2.bis");
    EXPECT_EQ(Names("SAVE"), expected);
    EXPECT_EQ(ReadWholeFile("SAVE/~torv.Busy12"), "half a game");
    EXPECT_EQ(ReadWholeFile("elsewhere/victim"), "victim");
}

}  // namespace
