#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/cp866.h"
#include "platform/dos.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "scratch.h"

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
    const Case cases[] = {
        {"TASK\\DEFAULT.DAT", "TASK/default.dat"},
        {"task\\Default.Dat", "TASK/default.dat"},
        {"torvel.map", "TORVEL.MAP"},
        {"SAVE\\ИГРА.BIS"_cp, "SAVE/Игра.bis"},
        {"save\\игра.bis"_cp, "SAVE/Игра.bis"},
        {"save\\new.bis", "SAVE/new.bis"},          // a new file in the existing folder
        {"NOFOLDER\\a.txt", "NOFOLDER/a.txt"},      // nothing found: as given
        {"TASK\\", "TASK"},
        {"final.txt", "final.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(dos::ResolvePath(c.dos), c.resolved) << c.dos;
    std::string abs = (s.Dir() / "task").string();
    EXPECT_EQ(dos::ResolvePath(abs + "\\DEFAULT.DAT"), (s.Dir() / "TASK/default.dat").string());

    std::FILE* f = dos::OpenFile("Task\\Default.DAT", "rb");
    ASSERT_TRUE(f);
    char buf[8] = {};
    EXPECT_EQ(std::fread(buf, 1, 5, f), 5u);
    std::fclose(f);
    EXPECT_STREQ(buf, "model");
    f = dos::OpenFile("save\\Second.bis", "wb");
    ASSERT_TRUE(f);
    std::fclose(f);
    EXPECT_TRUE(std::filesystem::exists("SAVE/Second.bis"));
}

// What a child process writes on its standard output and error, and how it ends.
struct Ended {
    int code = -1;
    std::string out, err;
};

Ended RunChild(const std::function<void()>& body) {
    int po[2], pe[2];
    if (pipe(po) != 0 || pipe(pe) != 0) return {};
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(po[1], 1);
        dup2(pe[1], 2);
        close(po[0]);
        close(pe[0]);
        body();
        _exit(99);
    }
    close(po[1]);
    close(pe[1]);
    Ended r;
    for (int fd : {po[0], pe[0]}) {
        char buf[256];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) (fd == po[0] ? r.out : r.err).append(buf, size_t(n));
        close(fd);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(Exit, RuntimeError203) {
    Ended r = RunChild([] {
        gr::testing::Reset();
        dos::RuntimeError(203);
    });
    EXPECT_EQ(r.code, 203);
    EXPECT_EQ(r.err, "Runtime error 203\n");
}

TEST(Exit, MissingResourceMapNamesTheFile) {
    Ended r = RunChild([] {
        gr::testing::Reset();
        gr::SetMapName("NOSUCH");
        int driver = 3;
        gr::InitGraph(driver, gr::DefaultMouse, "");
    });
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.out.find("NOSUCH.MAP"), std::string::npos) << r.out;
}

TEST(Exit, ThrowsInTestsWhenAsked) {
    gr::testing::Reset();
    gr::testing::ThrowOnExit(true);
    try {
        dos::Exit(0);
        FAIL();
    } catch (const gr::testing::ProgramExit& e) {
        EXPECT_EQ(e.code, 0);
    }
    gr::testing::SetFreeMemory(349999);
    EXPECT_EQ(dos::FreeMemory(), 349999u);
    gr::testing::Reset();
    EXPECT_GT(dos::FreeMemory(), 350000u);
}

}  // namespace
