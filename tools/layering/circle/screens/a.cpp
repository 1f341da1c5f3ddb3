#include "screens/b.h"
