/*
 * Keeps one process-wide edition value, Full until SetEdition replaces it.
 */
#include "toolkit/edition.h"

namespace {
Edition gEdition = Edition::Full;
}

void SetEdition(Edition e) { gEdition = e; }

Edition CurrentEdition() { return gEdition; }
