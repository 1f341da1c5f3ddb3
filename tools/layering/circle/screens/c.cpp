#include "screens/a.h"
