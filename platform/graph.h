#pragma once
// The graphics platform, all of it: start, drawing, rectangles, input and
// frames. Code that uses only some of it includes those headers alone.

#include "platform/clock.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/screen.h"
#include "platform/start.h"
