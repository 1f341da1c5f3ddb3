#pragma once
// Sound: the PC speaker.

namespace dos {

// PC-speaker square wave; silent without a sound device or under /NOVIDEO.
void Sound(int hz);
void NoSound();

}  // namespace dos
