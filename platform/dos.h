#pragma once
// The operating-system services the game uses, all of them: time, the
// keyboard buffer, the PC speaker, files, the memory check and the exit. Code
// that uses only some of them includes those headers alone.

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/sound.h"
