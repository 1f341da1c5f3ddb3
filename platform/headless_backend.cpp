// The headless backend of /NOVIDEO and the tests: nothing is shown and
// nothing sounds, the clock is virtual (it stands still while the game works
// and jumps to each deadline it sleeps until), and no player sits at it, so
// that a run takes only its script's input and ends when the script is used
// up.

#include <algorithm>

#include "platform/backend.h"

namespace gr::detail {
namespace {

class Headless final : public Backend {
public:
    bool Available() override { return true; }

    uint64_t NowUs() override { return virtualUs_; }
    void ResetClock() override { virtualUs_ = 0; }
    void SleepUntil(uint64_t deadlineUs) override { virtualUs_ = std::max(virtualUs_, deadlineUs); }
    void SleepUntilInput(uint64_t deadlineUs) override { SleepUntil(deadlineUs); }
    // The virtual day starts at midnight.
    dos::TimeOfDay TimeOfDay() override {
        const uint64_t ms = virtualUs_ / 1000;
        return dos::TimeOfDay{uint8_t(ms / 3600000 % 24), uint8_t(ms / 60000 % 60), uint8_t(ms / 1000 % 60),
                              uint8_t(ms % 1000 / 10)};
    }

    bool LiveInput() const override { return false; }

    bool Open(std::string&) override { return true; }
    bool IsOpen() override { return false; }
    void Close() override {}
    void Show(const uint32_t*, uint32_t) override {}
    void Pump() override {}
    void Warp(int, int) override {}
    void Tone(int) override {}

private:
    uint64_t virtualUs_ = 0;
};

}  // namespace

Backend& HeadlessBackend() {
    static Headless b;
    return b;
}

}  // namespace gr::detail
