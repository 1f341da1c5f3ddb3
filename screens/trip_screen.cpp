#include "screens/monitor.h"

// WORK IN PROGRESS: travel is being built.
void TMonitor::MoveInOtherCity() {}
