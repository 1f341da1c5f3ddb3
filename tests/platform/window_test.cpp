// The real window, under a display (run the tests under xvfb-run to include
// them; without a display they are skipped).

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/dos.h"
#include "platform/graph.h"

namespace {

double CpuSeconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Runs body in a child process with an open game window; returns what the
// child wrote to its pipe, or "" when no display could be opened.
template <class Body>
std::string InWindow(Body body) {
    int fds[2];
    if (pipe(fds) != 0) return "";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        char arg0[] = "torv";
        char* argv[] = {arg0, nullptr};
        gr::ConfigureFromArgs(1, argv);
        if (!gr::DisplayAvailable()) _exit(77);
        int driver = 3;
        gr::Handle dc = gr::InitGraph(driver, gr::DefaultMouse, "");
        std::string out = body(dc);
        if (write(fds[1], out.data(), out.size()) < 0) _exit(2);
        _exit(0);
    }
    close(fds[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return "";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return out;
}

// A game waiting for input in its loop must sleep, not spin.
TEST(Window, WaitingForInputCostsLittleCpu) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    std::string out = InWindow([](gr::Handle dc) {
        gr::Handle b = gr::CreateSolidBrush(gr::RGB(0, 128, 128));
        gr::SelectObject(dc, b);
        gr::Bar(dc, 0, 0, 640, 350);
        gr::SetCursor(gr::LoadCursor(0));
        gr::TEvent e;
        for (uint32_t t = dos::Milliseconds(); dos::Milliseconds() - t < 500;) gr::GetEvent(e);
        double cpu0 = CpuSeconds();
        uint32_t t0 = dos::Milliseconds();
        long calls = 0;
        while (dos::Milliseconds() - t0 < 4000) {
            gr::GetEvent(e);
            ++calls;
        }
        double share = (CpuSeconds() - cpu0) / ((dos::Milliseconds() - t0) / 1000.0);
        return std::to_string(share) + " " + std::to_string(calls);
    });
    if (out.empty()) GTEST_SKIP() << "no display";
    double share = std::stod(out);
    long calls = std::stol(out.substr(out.find(' ') + 1));
    RecordProperty("idle_cpu_percent", std::to_string(share * 100));
    std::printf("idle CPU %.2f %% of a core, %ld GetEvent calls in 4 s\n", share * 100, calls);
    EXPECT_LT(share, 0.02);
    // About one call a display frame: the loop sleeps between them.
    EXPECT_LT(calls, 4 * 80);
}

}  // namespace
