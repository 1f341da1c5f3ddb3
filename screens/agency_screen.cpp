#include "screens/monitor.h"

// WORK IN PROGRESS: the post office and the agency are being built.
void TMonitor::ComputeGraph() {}
void TMonitor::AnalizGraph() {}
