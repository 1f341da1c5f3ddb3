#include "toolkit/window.h"
#include "toolkit/window_stack.h"
