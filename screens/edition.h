#pragma once
// The edition this program was built as. The build compiles the screens and
// the program twice, with TORV_DEMO 0 (torv) and 1 (torv-demo); this is the
// only place that reads the switch.

#include "toolkit/edition.h"

#ifndef TORV_DEMO
#define TORV_DEMO 0
#endif

inline constexpr Edition kEdition = TORV_DEMO ? Edition::Demo : Edition::Full;

// The edition's start, first thing in main: sets the edition every layer
// reads and installs the edition's own seams (the demo's live in demo/).
void StartEdition();
