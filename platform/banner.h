#pragma once
// A line of the program's own over the picture: laid over the visible page
// as it is shown and as a screenshot takes it, never into display memory, so
// that no window saves it under itself or brings it back when it closes, and
// taking it away leaves the game's picture as the game drew it. The demo says
// with it that a recording is playing.
//
// The text (CP866) is written in font 0 of the resource map, centred across
// the screen with its top at row top, in the colour index ink (or, on a
// plain colour that is the ink's own, in its opposite, ink xor 15). It is
// written only while its place (the text, a font cell more at each end, a
// pixel more above and below) is one plain colour on the page: it covers
// nothing the game shows, and waits while a window or picture lies there.
// The trace records the text once, when it is shown, at that place.

#include <string>

namespace gr {

void ShowBanner(const std::string& cp866, int top, int ink);
void HideBanner();

}  // namespace gr
