// Time: the backend's clock (virtual under /NOVIDEO) as the time of day and
// milliseconds, delays and display frames.

#include "platform/clock.h"
#include "platform/internal.h"
#include "platform/screen.h"

namespace dos {

using gr::detail::NowUs;

TimeOfDay GetTime() { return gr::detail::Active().TimeOfDay(); }

uint32_t Milliseconds() { return uint32_t(NowUs() / 1000); }

void Delay(int ms) {
    gr::Present();
    if (ms > 0) gr::detail::Active().SleepUntil(NowUs() + uint64_t(ms) * 1000);
}

}  // namespace dos

namespace gr {

void WaitFrame() {
    Present();
    detail::Active().SleepUntil(detail::NextFrameUs());
}

}  // namespace gr
