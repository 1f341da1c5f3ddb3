// The game in a real window, under an X server of the test's own (Xvfb),
// clicked and typed into by X's own player (xdotool): the deposit's icon
// clicked as soon as the bank is there and its amount typed with the click,
// as the bank's advert comes up, and a credit typed two seconds after its
// click, 200 ms a key, while the advert scrolls.
// Skipped where Xvfb or xdotool is not installed (scripts/setup.sh installs
// both).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "screens/bank_screen.h"
#include "screens/layout.h"
#include "screens/street.h"
#include "tests/support/game_run.h"

namespace {

bool OnPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A program of the test's own, running until the object goes; writeFd (if
// not -1) stays open in it.
class Running {
public:
    Running(const std::vector<std::string>& argv, const std::string& dir, const std::vector<std::string>& env,
            int writeFd = -1) {
        pid_ = fork();
        if (pid_ == 0) {
            if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(127);
            for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
            for (int fd = 3; fd < 64; ++fd)
                if (fd != writeFd) close(fd);
            std::vector<char*> args;
            args.reserve(argv.size() + 1);
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            execvp(args[0], args.data());
            _exit(127);
        }
    }
    ~Running() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
};

// Runs a command and gives its standard output.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* f = popen(command.c_str(), "r")) {
        char buf[256];
        for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
        pclose(f);
    }
    return out;
}

class XTyping : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
        // Xvfb takes a free display and names it on the pipe.
        int p[2];
        ASSERT_EQ(pipe(p), 0);
        x_ = std::make_unique<Running>(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(p[1]), "-screen",
                                                                "0", "1280x1024x24", "-nolisten", "tcp"},
                                       "", std::vector<std::string>{}, p[1]);
        close(p[1]);
        std::string number;
        char c;
        while (read(p[0], &c, 1) == 1 && c != '\n') number += c;
        close(p[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb named no display";
        display_ = ":" + number;
    }

    // xdotool's command line on our display.
    std::string X(const std::string& args) const { return "env DISPLAY=" + display_ + " xdotool " + args; }

    // The game point (x, y) on the window as the window shows the page:
    // 640 x 350 in 4:3, centred.
    std::string At(int x, int y) const {
        const double s = std::min(w_ / 640.0, h_ / 480.0);
        const long dw = std::lround(640 * s), dh = std::lround(480 * s);
        const long wx = (w_ - dw) / 2 + std::lround((x + 0.5) * double(dw) / 640);
        const long wy = (h_ - dh) / 2 + std::lround((y + 0.5) * double(dh) / 350);
        return "mousemove --window " + window_ + " " + std::to_string(wx) + " " + std::to_string(wy);
    }
    std::string At(gr::Point p) const { return At(p.x, p.y); }

    void Do(const std::string& args) const { ASSERT_EQ(std::system(X(args).c_str()), 0) << args; }

    // Waits for the game to draw or open text (its /TRACE record, UTF-8)
    // count times.
    bool WaitFor(const GameDir& dir, const std::string& text, int count = 1) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            const std::string t = dir.Read("trace.txt");
            int seen = 0;
            for (size_t at = t.find(text); at != std::string::npos; at = t.find(text, at + 1)) ++seen;
            if (seen >= count) return true;
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "\"" << text << "\" never came; the record ends:\n"
                              << t.substr(t.size() > 1500 ? t.size() - 1500 : 0);
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // The game's window once it is shown, and its size.
    void FindWindow(pid_t game) {
        window_ = Output("timeout 60 " + X("search --sync --onlyvisible --pid " + std::to_string(game)) + " | head -1");
        while (!window_.empty() && window_.back() == '\n') window_.pop_back();
        ASSERT_FALSE(window_.empty());
        const std::string g = Output(X("getwindowgeometry --shell " + window_));
        w_ = std::atoi(g.substr(g.find("WIDTH=") + 6).c_str());
        h_ = std::atoi(g.substr(g.find("HEIGHT=") + 7).c_str());
        ASSERT_GT(w_, 0);
        ASSERT_GT(h_, 0);
    }

    std::unique_ptr<Running> x_;
    std::string display_, window_;
    int w_ = 0, h_ = 0;
};

TEST_F(XTyping, AmountsTypedAsTheBoxesComeArriveWhole) {
    GameDir dir("window_typing");
    Running game({std::string(TORV_GAME_DIR) + "/torv", "/TRACE=trace.txt", "/R=1"}, dir.path(),
                 {"DISPLAY=" + display_, "SDL_AUDIODRIVER=dummy"});
    FindWindow(game.pid());
    // Past the intro pictures (mouse events go before keys, so the name is
    // typed once its box is there), the name, the greeting closed.
    Do(At(layout::kPastPicture) + " click 1");
    ASSERT_TRUE(WaitFor(dir, "Ваше имя"));
    Do("type ivan");
    Do("key Return");
    ASSERT_TRUE(WaitFor(dir, "Поздравляем Вас, ivan"));
    Do("key Escape");
    ASSERT_TRUE(WaitFor(dir, "close \n"));
    Do(At(wm::IconPoint(layout::kMain.origin(), StreetCommand::Bank)) + " click 1");
    ASSERT_TRUE(WaitFor(dir, "open Банк"));
    // The deposit's click a moment after the bank's (a click of its own, not
    // the second of a double click) and its amount at once, while the
    // bank's information window comes up with its advert.
    Do(At(wm::IconPoint(layout::kBuilding.origin(), BankCommand::Deposit)) + " click 1 type --delay 1 30000");
    Do("key Return");
    ASSERT_TRUE(WaitFor(dir, "Вы положили на счет"));
    Do("key Escape");
    // Five showings of the information window from the bank's picture (each
    // click long enough after the last not to make a double click); the
    // seventh, the credit's, shows the advert again.
    for (int i = 2; i <= 6; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(450));
        Do(At(layout::kBankCounterClick) + " click 1");
        ASSERT_TRUE(WaitFor(dir, "open Информация о банке", i));
        Do("key Escape");
        ASSERT_TRUE(WaitFor(dir, "close Информация о банке", i));
    }
    Do(At(wm::IconPoint(layout::kBuilding.origin(), BankCommand::Credit)) + " click 1");
    ASSERT_TRUE(WaitFor(dir, "open Информация о банке", 7));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    Do("type --delay 200 50000");
    Do("key Return");
    ASSERT_TRUE(WaitFor(dir, "Вам предоставлен кредит в"));

    const Seen seen{ReadTrace(dir.path() + "/trace.txt")};
    EXPECT_TRUE(seen.Saw("Вы положили на счет 30000"));
    EXPECT_TRUE(seen.Saw("Вам предоставлен кредит в 50000 монет"));
    // The credit's advert, the second slogan, ended at the first key: it
    // is drawn once a frame, and runs about twenty seconds when let be.
    const size_t drawings = seen.Texts("with professionals.").size();
    EXPECT_GT(drawings, 30u);
    EXPECT_LT(drawings, 400u);
}

}  // namespace
