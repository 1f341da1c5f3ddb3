// The installed game: `cmake --install` into a scratch prefix, the launcher
// started from there headless, and what it leaves in the player's data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/file_bytes.h"
#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"
#include "tests/support/scratch.h"

namespace {

namespace fs = std::filesystem;

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = FreshScratchDir("installed");
        prefix_ = scratch_ / "prefix";
        const std::string cmd = Quote(TORV_CMAKE) + " --install " + Quote(fs::path(TORV_GAME_DIR).parent_path()) +
                                " --prefix " + Quote(prefix_) + " > " + Quote(scratch_ / "install.out") + " 2>&1";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << ReadWholeFile(scratch_ / "install.out");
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
        r.err = ReadWholeFile(work_ / "run.err");
        r.trace = ReadTrace((work_ / "trace.txt").string());
        return r;
    }

    fs::path scratch_, prefix_, work_;
};

// Saved from the exit menu as game 5, the game lands in the data folder, the
// one of XDG_DATA_HOME or else of HOME; started again with the game's name,
// the launcher finds it there. Reports get UTF-8 copies, live games are
// recorded. (One test: installs from one build directory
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
        save.main_icon(12).icon(layout::kExit.at(), 1).type("5").key(play::kEnter).close_window();
        save.icon(layout::kExit.at(), 3).type("7").key(play::kEnter);
        save.icon(layout::kExit.at(), 4).click(layout::kPastPicture);
        RunResult first = Start(c.env, {"/R=1"}, save);
        EXPECT_EQ(first.exitCode, 0) << first.err;
        EXPECT_TRUE(first.Saw(" Игра записана успешно.")) << "no trace in the caller's folder";
        EXPECT_TRUE(fs::is_regular_file(c.data / "SAVE/5.bis"));
        EXPECT_EQ(ReadWholeFile(c.data / "TASK/default.dat"), ReadWholeFile(prefix_ / "share/torvel/TASK/default.dat"));
        EXPECT_FALSE(fs::exists(prefix_ / "share/torvel/SAVE"));

        // The report stays as the game wrote it, CP866 with CR LF; beside it
        // stands its UTF-8 copy with plain line ends. A scripted game is no
        // live game: nothing is recorded.
        const std::string report = ReadWholeFile(c.data / "7.txt");
        EXPECT_NE(report.find("│ Бизнесмен Иван"_cp), std::string::npos);
        EXPECT_NE(report.find("\r\n"), std::string::npos);
        std::string utf8 = cp866::Cp866ToUtf8(report);
        std::erase(utf8, '\r');
        EXPECT_EQ(ReadWholeFile(c.data / "7.utf8.txt"), utf8);
        EXPECT_NE(utf8.find("│ Бизнесмен Иван"), std::string::npos);
        EXPECT_FALSE(fs::exists(c.data / "recordings"));

        GamePlay load;
        load.intro().close_window();
        RunResult second = Start(c.env, {"5"}, load);
        EXPECT_TRUE(second.Saw("Игра восстановлена успешно.")) << second.err;
    }

    // Every live game records its input into recordings/, with a /R=N of its
    // own unless the player gave one, and the last ten are kept. Games
    // started within one second keep apart files.
    const fs::path home = scratch_ / "home3", recordings = home / ".local/share/torvel/recordings";
    for (int run = 1; run <= 12; ++run) {
        const std::string cmd = "cd " + Quote(work_) + " && env -u XDG_DATA_HOME HOME=" + Quote(home) +
                                " timeout 60 " + Quote(prefix_ / "bin/torv") + " /NOVIDEO" +
                                (run == 12 ? " /R=5" : "") + " > live.out 2>&1";
        const int status = std::system(cmd.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 3) << ReadWholeFile(work_ / "live.out");
    }
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(recordings)) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 10u);
    std::sort(kept.begin(), kept.end(),
              [](const fs::path& a, const fs::path& b) { return fs::last_write_time(a) < fs::last_write_time(b); });
    for (const fs::path& f : kept) {
        const std::string header = ReadWholeFile(f).substr(0, ReadWholeFile(f).find('\n'));
        EXPECT_EQ(header.rfind("Torvel input, X Y Event Pause [Key]:", 0), 0u) << header;
        EXPECT_NE(header.find(" /R="), std::string::npos) << header;
        EXPECT_EQ(f.extension(), ".rec");
    }
    const std::string newest = ReadWholeFile(kept.back());
    EXPECT_EQ(newest.substr(0, newest.find('\n')), "Torvel input, X Y Event Pause [Key]: /R=5");

    // Beside the game: the desktop entry, its icon and the manual page.
    const std::string entry = ReadWholeFile(prefix_ / "share/applications/torvel.desktop");
    EXPECT_NE(entry.find("\nExec=torv\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=torvel\n"), std::string::npos);
    Shot icon = LoadShot((prefix_ / "share/icons/hicolor/72x72/apps/torvel.png").string());
    EXPECT_EQ(icon.width, 72);
    EXPECT_EQ(icon.height, 72);
    const std::string man = ReadWholeFile(prefix_ / "share/man/man6/torv.6");
    for (const char* key : {"/COM1", "/COM2", "/PS2", "/R=", "/M=", "/A", "savegame", "/NOVIDEO", "/PLAY=",
                            "/TRACE=", "/REC=", "F12", "Alt+Enter", "Ins", "Del"})
        EXPECT_NE(man.find(key), std::string::npos) << key;
}

}  // namespace
