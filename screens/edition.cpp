#include "screens/edition.h"

// The full edition has no seams of its own; the demo's StartEdition is in
// demo/edition.cpp.
#if !TORV_DEMO
void StartEdition() { SetEdition(Edition::Full); }
#endif
