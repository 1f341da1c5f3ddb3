#pragma once
// DEMO.REC, the demo's recorded play: a first line of any content, then one
// record a line, "X Y Event Pause", the rest of a line skipped. The demo's
// keyboard mouse plays it before the visitor's own input.

#include <optional>
#include <string>
#include <vector>

#include "platform/rect.h"

// The recording's file, in the game's folder.
inline constexpr const char* kDemoRecFile = "DEMO.REC";

// The largest DEMO.REC the demo reads: hours of recorded play.
constexpr std::size_t kDemoRecMax = 4u << 20;

struct DemoRecord {
    int X = 0, Y = 0, Event = 0, Pause = 0;
};

class DemoRecording {
public:
    // The records of a file's text: the end of the text, or a value that is
    // not a number, ends them (the record holding that value still counts,
    // with 0 in the fields it could not give). Blank lines are passed over.
    static std::vector<DemoRecord> Parse(const std::string& text);
    static int16_t HeaderSeed(const std::string& text);

    // Opens the file; a missing or unreadable one (or one larger than
    // kDemoRecMax, or not a regular file) is already at its end.
    explicit DemoRecording(const std::string& dosPath);
    explicit DemoRecording(std::vector<DemoRecord> records) : Records(std::move(records)) {}

    bool AtEnd() const { return Next >= Records.size(); }
    // The N of a "/R=N" in the first line (0 when it names none).
    int16_t Seed = 0;
    DemoRecord Take() { return Records[Next++]; }
    // The rest of the records dropped: the visitor has taken over.
    void Drop() { Next = Records.size(); }

private:
    std::vector<DemoRecord> Records;
    std::size_t Next = 0;
};

// The target brought into the confinement rectangle, as close as the cursor
// can go (the rectangle's right and bottom are outside it).
gr::Point ClampedTarget(int x, int y, const gr::Rect& clip);

// One step of the recorded EMUL_PROC: the cursor walked to the record's
// target a pixel a step on each axis, the pause, a waiting key read (Esc ends
// the program with exit code 0, any other key is dropped), then the record's
// event. A click of the visitor's, made at any time before or during the
// pause, is taken and ends the pause and the recording, the rest of it
// dropped: the visitor plays on from there, as when the recording has run
// out. Nothing once the recording is at its end.
std::optional<uint16_t> PlayDemoStep(DemoRecording& rec);

// The moment the recording has played out and the visitor plays on: the
// line that says a recording plays goes, and the edition's message (its
// start's HandOver) says so.
void AnnounceHandOver();

// The demo's INIT_EMUL addition: DEMO.REC opened and its first line skipped,
// its records the keyboard mouse's source until they run out (the line that
// says so over the picture meanwhile), and then the hand-over announced.
void StartDemoPlayback();
