#pragma once
// Texts that do not fit, for the tests of a language whose words run longer:
// with TORV_OVERFLOWS=file in the environment, every text drawn whose letters
// leave the window it is drawn into, or the 640x350 screen, is written to
// that file (appended, UTF-8), one line the first time it is drawn:
//
//     "Bank": "  Your credit is 100000 coins" leaves it by 12 px on the right
//
// A text's letters are its glyphs but for the blanks at either end. The
// window is the one the drawing context is named after (NameDC); a context
// without a name draws on the screen or into a bitmap, whose edges are the
// ones that count. Without the variable nothing is checked and nothing
// written: the trace and the screen stay what they are.

#include <string>

#include "platform/handle.h"
#include "platform/rect.h"

namespace gr {

// The window a context draws for, as its messages name it (CP866).
void NameDC(Handle dc, const std::string& name);
// A context whose texts scroll through its viewport (the ticker): cut at its
// edges on purpose, and not checked.
void LetTextsScroll(Handle dc);

namespace detail {

// True when texts are checked (TORV_OVERFLOWS is set).
bool CheckingFit();
// A text of the context named name (CP866) whose letters stand at letters,
// drawn inside the edges: written when it leaves them (screen tells whether
// the edges are the screen's own or a bitmap's).
void CheckFit(const std::string& name, const Rect& letters, const Rect& edges, bool screen, const std::string& cp866);

}  // namespace detail
}  // namespace gr
