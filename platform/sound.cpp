// Sound: the PC speaker, through the backend (silent when headless or with
// no window).

#include "platform/sound.h"
#include "platform/internal.h"

namespace dos {

void Sound(int hz) { gr::detail::Active().Tone(hz > 0 ? hz : 0); }

void NoSound() { Sound(0); }

}  // namespace dos
