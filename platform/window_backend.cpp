// The window backend: the real clock, sleeping while the game waits (in the
// window system's wait for input once a window is open), the time of day of
// the machine, and the player's own mouse and keys, over the desktop's window
// (sdl_backend.cpp) or the browser's page (web_backend.cpp).

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "platform/backend.h"
#include "platform/internal.h"

namespace gr::detail {
namespace {

// Waits in the window until the deadline or until input comes; a key
// waiting for its character does not wait for the frame (its deadline may
// have passed already, and the window then does not wait at all).
void WaitWindow(uint64_t deadlineUs) { window::WaitForInput(std::min(deadlineUs, TypingDeadline())); }

class Windowed final : public Backend {
public:
    bool Available() override { return window::Available(); }

    uint64_t NowUs() override {
        // The start is read before the clock: a reading taken first would lie
        // behind a start set meanwhile.
        const std::chrono::steady_clock::time_point start = start_;
        const std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
        return uint64_t(std::chrono::duration_cast<std::chrono::microseconds>(now - start).count());
    }
    void ResetClock() override { start_ = std::chrono::steady_clock::now(); }

    void SleepUntil(uint64_t deadlineUs) override {
        for (uint64_t now = NowUs(); now < deadlineUs; now = NowUs()) {
            if (window::IsOpen()) {
                WaitWindow(deadlineUs);
                window::Pump();
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(deadlineUs - now));
            }
        }
    }

    void SleepUntilInput(uint64_t deadlineUs) override {
        const uint64_t now = NowUs();
        if (now >= deadlineUs) return;
        if (window::IsOpen())
            WaitWindow(deadlineUs);
        else
            std::this_thread::sleep_for(std::chrono::microseconds(deadlineUs - now));
    }

    dos::TimeOfDay TimeOfDay() override {
        const auto now = std::chrono::system_clock::now();
        const std::time_t secs = std::chrono::system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&secs, &local);
        const auto sub = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
        return dos::TimeOfDay{uint8_t(local.tm_hour), uint8_t(local.tm_min), uint8_t(local.tm_sec), uint8_t(sub / 10)};
    }

    bool LiveInput() const override { return true; }

    bool Open(std::string& err) override { return window::IsOpen() || window::Open(err); }
    bool IsOpen() override { return window::IsOpen(); }
    void Close() override { window::Close(); }
    void Show(const uint32_t* frame, uint32_t borderRgb) override {
        if (window::IsOpen()) window::Show(frame, borderRgb);
    }
    void Pump() override {
        if (window::IsOpen()) window::Pump();
    }
    void Warp(int x, int y) override {
        if (window::IsOpen()) window::Warp(x, y);
    }
    void Tone(int hz) override {
        if (window::IsOpen()) window::Tone(hz);
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

Backend& WindowBackend() {
    static Windowed b;
    return b;
}

}  // namespace gr::detail
