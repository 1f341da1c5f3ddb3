#include "screens/street.h"
#include "toolkit/window_stack.h"
