// /REC=file: the live mouse and keys written down as they come, in the
// format of DEMO.REC and /PLAY: a first line of its own, then one record a
// line, "X Y Event Pause", and for a key also its code, "X Y 768 Pause Key".
// DEMO.REC has no field for the key: a demo is recorded with the mouse.
// The pause is the time since the previous record (the first: since the
// record began), so that playing the file back repeats the input with its
// timing. Every line is flushed as it is written.

#include <cstdio>
#include <string>

#include "platform/internal.h"
#include "platform/screen.h"

namespace gr::detail {
namespace {

struct Recorder {
    OutputFile out{"файл записи ввода", "", nullptr, false};
    uint64_t lastUs = 0;
};

Recorder& Rec() {
    static Recorder r;
    return r;
}

}  // namespace

void RecordToFile(const std::string& path, std::FILE* file, const std::string& gameArgs) {
    Recorder& r = Rec();
    CloseRecordFile();
    r.out.what = Words().RecordingFileMade;
    r.out.name = path;
    r.out.file = file;
    // The game's own arguments (a /R=N above all) stand in the first line, so
    // that the demo can play the file in the world it was recorded in.
    WriteOutput(r.out, kRecordingHeader + gameArgs + "\n");
    r.lastUs = NowUs();
}

bool CloseRecordFile() { return CloseOutput(Rec().out); }

void RecordLive(const TEvent& e) {
    Recorder& r = Rec();
    if (!r.out.file) return;
    const uint64_t now = NowUs();
    const unsigned long pause = static_cast<unsigned long>((now - r.lastUs) / 1000);
    // The time left below a millisecond carries into the next pause.
    r.lastUs += uint64_t(pause) * 1000;
    char line[64];
    if (e.What == evKeyDown)
        std::snprintf(line, sizeof line, "%d %d %u %lu %u\n", e.Where.x, e.Where.y, unsigned(e.What), pause,
                      unsigned(e.Keys));
    else
        std::snprintf(line, sizeof line, "%d %d %u %lu\n", e.Where.x, e.Where.y, unsigned(e.What), pause);
    WriteOutput(r.out, line);
}

}  // namespace gr::detail
