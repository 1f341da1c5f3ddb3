#include "screens/bank_screen.h"

// WORK IN PROGRESS: the bank's screens are being built.
void InBank(TAgent&) {}
void PutInfo(TBank&) {}
