// The installed game: `cmake --install` into a scratch prefix, the launcher
// started from there headless, and what it leaves in the player's data folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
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

// A Russian player's locale, whatever the tests' own: the launcher takes the
// game's language from it.
const char* const kRussian = "-u LC_ALL -u LC_MESSAGES LANG=ru_RU.UTF-8";

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_ = FreshScratchDir("installed");
        prefix_ = scratch_ / "prefix";
        const fs::path build = fs::path(TORV_GAME_DIR).parent_path();
        const std::string cmd = Quote(TORV_CMAKE) + " --install " + Quote(build) + " --prefix " + Quote(prefix_) +
                                " > " + Quote(scratch_ / "install.out") + " 2>&1";
        // One install at a time: each writes the build's install_manifest.txt.
        const int lock = ::open((build / "install.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(lock, 0);
        ::flock(lock, LOCK_EX);
        const int status = std::system(cmd.c_str());
        ::close(lock);
        ASSERT_EQ(status, 0) << ReadWholeFile(scratch_ / "install.out");
        work_ = scratch_ / "work";
        fs::create_directories(work_);
    }

    // Runs the launcher in work_ with the environment settings, headless with
    // the script and a trace, both named relative to work_.
    RunResult Start(const std::string& env, const std::vector<std::string>& args, const GamePlay& p) {
        p.script().Save((work_ / "play.txt").string());
        fs::remove(work_ / "trace.txt");
        std::string cmd = "cd " + Quote(work_) + " && env -u XDG_DATA_HOME " + kRussian + " " + env + " timeout 300 " +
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

    // A live game started by the launcher with HOME=home (headless, no
    // input: it ends at once with exit code 3); its exit code.
    int Live(const fs::path& home, const std::string& args = "") {
        const std::string cmd = "cd " + Quote(work_) + " && env -u XDG_DATA_HOME " + kRussian + " HOME=" + Quote(home) +
                                " timeout 60 " + Quote(prefix_ / "bin/torv") + " /NOVIDEO" + args + " > live.out 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        save.main_icon(StreetCommand::Exit)
            .icon(layout::kExit.origin(), ExitCommand::Save)
            .type("5")
            .key(play::kEnter)
            .close_window();
        save.icon(layout::kExit.origin(), ExitCommand::Report).type("7").key(play::kEnter);
        save.icon(layout::kExit.origin(), ExitCommand::End).click(layout::kPastPicture);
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

        // The English pictures: their folder one link into the installation,
        // renewed at the second start without a link written into it.
        EXPECT_TRUE(fs::is_symlink(c.data / "EN"));
        EXPECT_TRUE(fs::equivalent(c.data / "EN", prefix_ / "share/torvel/EN"));
        EXPECT_EQ(ReadWholeFile(c.data / "EN/stock.pcx"), ReadWholeFile(fs::path(TORV_GAME_DIR) / "EN/stock.pcx"));
        EXPECT_FALSE(fs::exists(fs::symlink_status(prefix_ / "share/torvel/EN/EN")));
    }

    // Every live game records its input into recordings/, with a /R=N of its
    // own unless the player gave one, and the last ten are kept. Games
    // started within one second keep apart files.
    const fs::path home = scratch_ / "home3", recordings = home / ".local/share/torvel/recordings";
    for (int run = 1; run <= 12; ++run)
        EXPECT_EQ(Live(home, run == 12 ? " /R=5" : ""), 3) << ReadWholeFile(work_ / "live.out");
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
    for (const char* key : {"/COM1", "/COM2", "/PS2", "/R=", "/M=", "/A", "savegame", "/NOVIDEO",
                            "/PLAY=", "/TRACE=", "/REC=", "F12", "Alt+Enter", "Ins", "Del"})
        EXPECT_NE(man.find(key), std::string::npos) << key;
}

// The names of a folder's entries, and where links among them point.
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir))
        names.push_back(e.path().filename().string() + (e.is_symlink() ? " -> " + fs::read_symlink(e.path()).string()
                                                        : e.is_directory() ? "/"
                                                                           : ""));
    std::sort(names.begin(), names.end());
    return names;
}

// A name the launcher gives a recording: digits and "-", then ".rec".
bool LauncherNamed(const std::string& name) {
    return name.ends_with(".rec") && name.find_first_not_of("0123456789-") == name.size() - 4;
}

void WriteFile(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The recording names of the seconds around now, as the launcher makes them.
std::vector<std::string> StampsAroundNow() {
    std::vector<std::string> names;
    const std::time_t now = std::time(nullptr);
    for (std::time_t t = now - 2; t <= now + 20; ++t) {
        char name[32];
        std::strftime(name, sizeof name, "%Y%m%d-%H%M%S.rec", std::localtime(&t));
        names.push_back(name);
    }
    return names;
}

// The launcher touches no file but its own, one case a fault it had: each
// a live game in a data folder of its own, planted with what the launcher
// must leave alone; the game's exit code (3) comes through every time.
TEST_F(Installed, TheLauncherTouchesNoFileButItsOwn) {
    const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    const std::vector<std::string> own = {"20200101-000000.rec", "20200101-000001.rec",   "20200101-000002.rec",
                                          "20200101-000003.rec", "20200101-000004.rec",   "20200101-000005.rec",
                                          "20200101-000006.rec", "20200101-000007.rec",   "20200101-000008.rec",
                                          "20200101-000009.rec", "20200101-000010-1.rec", "20200101-000011.rec"};
    const std::vector<std::string> players = {"mine.rec", " 20200101-000011.rec", "x\n20200101-000010-1.rec",
                                              "20200101-000012.rec.txt"};
    struct Case {
        const char* what;
        std::function<void(const fs::path&data)> plant, check;
    } cases[] = {
        {"pruned: only the launcher's own recordings, the oldest beyond ten",
         [&](const fs::path& data) {
             const fs::path r = data / "recordings";
             fs::create_directories(r / "x.rec");
             fs::create_directories(r / "20190101-000000.rec");
             fs::create_symlink("../victim.txt", r / "20190101-000001.rec");
             for (size_t i = 0; i < own.size(); ++i) {
                 WriteFile(r / own[i], "Torvel input, X Y Event Pause [Key]: /R=1\n");
                 fs::last_write_time(r / own[i], past + std::chrono::minutes(10 + i));
             }
             for (const std::string& name : players) {
                 WriteFile(r / name, "the player's");
                 fs::last_write_time(r / name, past);
             }
         },
         [&](const fs::path& data) {
             std::vector<std::string> left = Entries(data / "recordings"), expected;
             std::erase_if(left, [&](const std::string& n) {
                 return LauncherNamed(n) && std::find(own.begin(), own.end(), n) == own.end();
             });  // the new recording, named after now
             expected = {"20190101-000000.rec/", "20190101-000001.rec -> ../victim.txt", "x.rec/"};
             expected.insert(expected.end(), own.begin() + 3, own.end());
             expected.insert(expected.end(), players.begin(), players.end());
             std::sort(expected.begin(), expected.end());
             EXPECT_EQ(left, expected);
             for (const std::string& name : players)
                 EXPECT_EQ(ReadWholeFile(data / "recordings" / name), "the player's");
         }},
        {"recordings/ a link to another folder: neither recorded into nor pruned",
         [&](const fs::path& data) {
             fs::create_directories(data / "elsewhere");
             for (const std::string& name : own) WriteFile(data / "elsewhere" / name, "another's");
             fs::create_directory_symlink("elsewhere", data / "recordings");
         },
         [&](const fs::path& data) {
             EXPECT_EQ(Entries(data / "elsewhere"), own);
             EXPECT_TRUE(fs::is_symlink(data / "recordings"));
         }},
        {"dangling links named like the next recording",
         [&](const fs::path& data) {
             fs::create_directories(data / "recordings");
             fs::create_directories(data / "outside");
             for (const std::string& name : StampsAroundNow())
                 fs::create_symlink("../outside/" + name, data / "recordings" / name);
         },
         [&](const fs::path& data) {
             EXPECT_TRUE(fs::is_empty(data / "outside"));
             int recorded = 0;
             for (const auto& e : fs::directory_iterator(data / "recordings"))
                 if (fs::is_regular_file(fs::symlink_status(e.path()))) {
                     ++recorded;
                     EXPECT_EQ(ReadWholeFile(e.path()).rfind("Torvel input, X Y Event Pause [Key]:", 0), 0u);
                 }
             EXPECT_EQ(recorded, 1);
         }},
        {"links where the UTF-8 copies of the reports are written",
         [&](const fs::path& data) {
             WriteFile(data / "victim.txt", "victim");
             fs::create_directories(data / "folder");
             fs::last_write_time(data / "folder", past);
             fs::create_symlink("victim.txt", data / "final.utf8.txt.new");
             fs::create_symlink("folder", data / "7.utf8.txt");
             WriteFile(data / "final.txt", "\r\n Итог\r\n"_cp);
             WriteFile(data / "7.txt", "\r\n Отчет\r\n"_cp);
         },
         [&](const fs::path& data) {
             EXPECT_EQ(ReadWholeFile(data / "victim.txt"), "victim");
             EXPECT_TRUE(fs::is_empty(data / "folder"));
             EXPECT_EQ(ReadWholeFile(data / "final.utf8.txt"), "\n Итог\n");
             EXPECT_FALSE(fs::is_symlink(data / "7.utf8.txt"));
             EXPECT_EQ(ReadWholeFile(data / "7.utf8.txt"), "\n Отчет\n");
         }},
        {"a folder and a file of the player's own where the links into the installation stand",
         [&](const fs::path& data) {
             fs::create_directories(data / "end.pcx");
             WriteFile(data / "omka.pcx", "the player's");
         },
         [&](const fs::path& data) {
             EXPECT_TRUE(fs::is_directory(fs::symlink_status(data / "end.pcx")));
             EXPECT_TRUE(ReadWholeFile(data / "omka.pcx") == "the player's");
             EXPECT_TRUE(fs::is_symlink(data / "stock.pcx"));
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path home = scratch_ / ("own" + std::to_string(++n)), data = home / ".local/share/torvel";
        fs::create_directories(data);
        WriteFile(data / "victim.txt", "victim");
        c.plant(data);
        EXPECT_EQ(Live(home), 3) << ReadWholeFile(work_ / "live.out");
        EXPECT_EQ(ReadWholeFile(data / "victim.txt"), "victim");
        c.check(data);
    }
}

}  // namespace

// The launcher plays in English unless the locale is Russian (LC_ALL before
// LC_MESSAGES before LANG), and the player's /L= wins over the locale.
TEST_F(Installed, TheLauncherSpeaksTheLocalesLanguageUnlessTheKeyNamesOne) {
    const struct {
        std::string env;
        std::vector<std::string> args;
        const char* prompt;
    } cases[] = {
        {"LANG=en_GB.UTF-8", {}, "Your name"},
        {"LANG=C.UTF-8", {}, "Your name"},
        {"LANG=ru_RU.UTF-8", {}, "Ваше имя"},
        {"LANG=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8", {}, "Your name"},
        {"LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8", {}, "Ваше имя"},
        {"LC_MESSAGES=en_US.UTF-8 LC_ALL=ru_RU.UTF-8", {}, "Ваше имя"},
        {"LANG=en_US.UTF-8", {"/L=RU"}, "Ваше имя"},
        {"LANG=ru_RU.UTF-8", {"/L=EN"}, "Your name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.env + (c.args.empty() ? "" : " " + c.args[0]));
        GamePlay p;
        p.new_game("Ivan").close_window();
        std::vector<std::string> args = c.args;
        args.push_back("/R=1");
        const RunResult r = Start("HOME=" + Quote(scratch_ / "home") + " " + c.env, args, p);
        EXPECT_TRUE(r.Saw(c.prompt)) << r.err;
    }
}
