#pragma once
// What the player saw, as a record: every text drawn on the screen and every
// window opened and closed, in order. Under /TRACE=file the record is written
// as UTF-8 text, one entry a line, each line flushed as it is written:
//
//     text X Y COLOUR <text>     a text drawn: its top-left corner on the screen
//                                (after the viewport's offset and the
//                                justification), the colour index 0..15 of its
//                                ink, then the text itself up to the line's end
//     open <title>               a window of the window manager opened
//     close <title>              and closed
//
// Texts and titles are converted from CP866 to UTF-8; the control bytes
// 0x00..0x1F (which the fonts draw as pictures) are written as U+2400..U+241F,
// so that an entry stays one line. A text drawn into a bitmap is recorded
// when the bitmap is copied onto the screen (SrcCopy) with the whole text
// inside the copied block, at the place it lands there.
//
// Tests read the same record in-process (gr::testing::Trace, headless.h).

#include <string>

namespace gr {

struct TraceEntry {
    enum class Kind { Text, Open, Close };
    Kind kind = Kind::Text;
    int x = 0, y = 0;  // Text: top-left corner in screen-surface coordinates
    int colour = 0;    // Text: the ink's colour index
    std::string text;  // UTF-8: the text drawn, or the window's title

    // The entry as a line of the file, without the line's end.
    std::string Line() const;
    bool operator==(const TraceEntry&) const = default;
};

// Reads a line of the file (without its end); false when it is none.
bool ParseTraceLine(const std::string& line, TraceEntry& out);

// The window manager reports its windows (title in CP866).
void TraceWindowOpened(const std::string& title);
void TraceWindowClosed(const std::string& title);

}  // namespace gr
