/*
 * Resets the toolkit's units one after another, the window system with its open windows first.
 */
#include "toolkit/toolkit.h"

#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/proc.h"
#include "toolkit/rwlib.h"
#include "toolkit/textshow.h"
#include "toolkit/window.h"

void ResetToolkit() {
    ResetWindowSystem();
    ResetEffLib();
    ResetTextShow();
    ResetEmul();
    ResetRwLib();
    ResetProc();
}
