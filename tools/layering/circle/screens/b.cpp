#include "screens/b.h"
#include "screens/c.h"
