#include "screens/office_screen.h"

// WORK IN PROGRESS: the sponsor's screens are being built.
void InOMKA() {}
void SloganStep() {}
void BankAdvertStep() {}
void ShowPayoutNotice() {}
