#include "screens/depot_screen.h"

// WORK IN PROGRESS: the warehouse's screens are being built.
void InDepot(TAgent&) {}
void PutInfo(TDepot&) {}
void ShowDisaster(double) {}
