// The installed game: `cmake --install` into a scratch prefix, the launcher
// started from there headless, and what it leaves in the player's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/cp866.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = FreshScratchDir("installed");
        prefix_ = scratch_ / "prefix";
        const std::string cmd = Quote(TORV_CMAKE) + " --install " + Quote(fs::path(TORV_GAME_DIR).parent_path()) +
                                " --prefix " + Quote(prefix_) + " > " + Quote(scratch_ / "install.out") + " 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadAll(scratch_ / "install.out");
        work_ = scratch_ / "work";
        fs::create_directories(work_);
    }

    // Runs the launcher in work_ with the environment settings, headless with
    // the script and a trace, both named relative to work_.
    RunResult Start(const std::string& env, const std::vector<std::string>& args, const GamePlay& p) {
        p.script().Save((work_ / "play.txt").string());
        fs::remove(work_ / "trace.txt");
        std::string cmd = "cd " + Quote(work_) + " && env -u XDG_DATA_HOME " + env + " timeout 300 " +
                          Quote(prefix_ / "bin/torv") + " /NOVIDEO /PLAY=play.txt /TRACE=trace.txt";
        for (const std::string& a : args) cmd += " " + a;
        cmd += " > run.out 2> run.err";
        RunResult r;
        const int status = std::system(cmd.c_str());
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = ReadAll(work_ / "run.err");
        r.trace = ReadTrace((work_ / "trace.txt").string());
        return r;
    }

    fs::path scratch_, prefix_, work_;
};

// Saved from the exit menu as game 5, the game lands in the data folder, the
// one of XDG_DATA_HOME or else of HOME; started again with the game's name,
// the launcher finds it there. (One test: installs from one build directory
// must not run side by side, each writes its install_manifest.txt.)
TEST_F(Installed, TheLauncherKeepsTheGamesInThePlayersDataFolder) {
    const struct {
        std::string env;
        fs::path data;
    } cases[] = {
        {"HOME=" + Quote(scratch_ / "home"), scratch_ / "home/.local/share/torvel"},
        {"HOME=" + Quote(scratch_ / "home2") + " XDG_DATA_HOME=" + Quote(scratch_ / "xdg"), scratch_ / "xdg/torvel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env);
        GamePlay save;
        save.new_game("Иван"_cp).close_window();
        save.main_icon(12).icon(120, 100, 1).type("5").key(play::kEnter).close_window();
        save.icon(120, 100, 4).click(320, 175);
        RunResult first = Start(c.env, {"/R=1"}, save);
        EXPECT_EQ(first.exitCode, 0) << first.err;
        EXPECT_TRUE(first.Saw(" Игра записана успешно.")) << "no trace in the caller's folder";
        EXPECT_TRUE(fs::is_regular_file(c.data / "SAVE/5.bis"));
        EXPECT_EQ(ReadAll(c.data / "TASK/default.dat"), ReadAll(prefix_ / "share/torvel/TASK/default.dat"));
        EXPECT_FALSE(fs::exists(prefix_ / "share/torvel/SAVE"));

        GamePlay load;
        load.intro().close_window();
        RunResult second = Start(c.env, {"5"}, load);
        EXPECT_TRUE(second.Saw("Игра восстановлена успешно.")) << second.err;
    }

    // Beside the game: the desktop entry, its icon and the manual page.
    const std::string entry = ReadAll(prefix_ / "share/applications/torvel.desktop");
    EXPECT_NE(entry.find("\nExec=torv\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=torvel\n"), std::string::npos);
    Shot icon = LoadShot((prefix_ / "share/icons/hicolor/72x72/apps/torvel.png").string());
    EXPECT_EQ(icon.width, 72);
    EXPECT_EQ(icon.height, 72);
    const std::string man = ReadAll(prefix_ / "share/man/man6/torv.6");
    for (const char* key : {"/COM1", "/COM2", "/PS2", "/R=", "/M=", "/A", "savegame", "/NOVIDEO", "/PLAY=",
                            "/TRACE=", "/REC=", "F12", "Alt+Enter", "Ins", "Del"})
        EXPECT_NE(man.find(key), std::string::npos) << key;
}

}  // namespace
