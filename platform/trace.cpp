// The record of what was shown: kept in memory for tests, written to the
// /TRACE file line by line.

#include "platform/trace.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/cp866.h"
#include "platform/internal.h"
#include "platform/screen.h"

namespace gr {
namespace {

using detail::OutputFile;
using detail::WriteOutput;

// Window openings, window closings and drawn texts become entries in one process-wide record,
// which Add passes to an open file, to a vector in memory, or to both. The reporting functions ask
// Tracing first, so titles and texts are converted to UTF-8 only when one of the two is on.
// ParseTraceLine turns a line made by TraceEntry::Line back into an entry.
struct Shown {
    bool inMemory = false;
    std::vector<TraceEntry> entries;
    OutputFile out{"файл записи", "", nullptr, false};
};

Shown& Rec() {
    static Shown r;
    return r;
}

void Add(TraceEntry e) {
    Shown& r = Rec();
    // The file line is built first, because the move below gives up the entry's text.
    if (r.out.file) WriteOutput(r.out, e.Line() + "\n");
    if (r.inMemory) r.entries.push_back(std::move(e));
}

// CP866 to UTF-8, the control bytes as their pictures U+2400..U+241F.
std::string Utf8(const std::string& cp866) {
    std::string out;
    for (unsigned char b : cp866) {
        if (b < 0x20) {
            // A line feed, 0x0A, becomes U+240A, stored as E2 90 8A, so it cannot split an entry
            // across lines.
            const char32_t c = 0x2400 + b;
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out += cp866::Cp866ToUtf8(std::string_view(reinterpret_cast<const char*>(&b), 1));
        }
    }
    return out;
}

// Reads a whole number and the one space after it; advances pos.
bool Number(const std::string& s, size_t& pos, int& out) {
    const char* begin = s.c_str() + pos;
    char* end = nullptr;
    long v = std::strtol(begin, &end, 10);
    // Without digits strtol leaves end at begin. On failure pos and out keep their values.
    if (end == begin || *end != ' ') return false;
    out = int(v);
    pos += size_t(end - begin) + 1;
    return true;
}

bool StartsWith(const std::string& s, const char* prefix, size_t& pos) {
    const std::string p = prefix;
    if (s.compare(0, p.size(), p) != 0) return false;
    pos = p.size();
    return true;
}

}  // namespace

std::string TraceEntry::Line() const {
    switch (kind) {
        case Kind::Open: return "open " + text;
        case Kind::Close: return "close " + text;
        default:
            return "text " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(colour) + " " + text;
    }
}

bool ParseTraceLine(const std::string& line, TraceEntry& out) {
    size_t pos = 0;
    // Parsing fills a local entry, so out is untouched when the line is rejected.
    TraceEntry e;
    if (StartsWith(line, "text ", pos)) {
        if (!Number(line, pos, e.x) || !Number(line, pos, e.y) || !Number(line, pos, e.colour)) return false;
        e.kind = TraceEntry::Kind::Text;
    } else if (StartsWith(line, "open ", pos)) {
        e.kind = TraceEntry::Kind::Open;
    } else if (StartsWith(line, "close ", pos)) {
        e.kind = TraceEntry::Kind::Close;
    } else {
        return false;
    }
    // For "text 8 16 15 A b" pos is 13 here, so the text is "A b", inner spaces kept. An empty
    // text gives an empty string.
    e.text = line.substr(pos);
    out = std::move(e);
    return true;
}

void TraceWindowOpened(const std::string& title) {
    if (detail::Tracing()) Add({TraceEntry::Kind::Open, 0, 0, 0, Utf8(title)});
}

void TraceWindowClosed(const std::string& title) {
    if (detail::Tracing()) Add({TraceEntry::Kind::Close, 0, 0, 0, Utf8(title)});
}

namespace detail {

bool Tracing() { return Rec().inMemory || Rec().out.file; }

void TraceText(int x, int y, int colour, const std::string& cp866) {
    if (Tracing()) Add({TraceEntry::Kind::Text, x, y, colour, Utf8(cp866)});
}

void TraceToFile(const std::string& path, std::FILE* file) {
    Shown& r = Rec();
    // Closing must come first, since the assignments below overwrite the old file handle.
    CloseTraceFile();
    r.out.what = Words().TraceFileMade;
    r.out.name = path;
    r.out.file = file;
}

bool CloseTraceFile() { return CloseOutput(Rec().out); }

void ResetTrace(bool inMemory) {
    CloseTraceFile();
    Rec().entries.clear();
    Rec().inMemory = inMemory;
}

// This is the live vector, not a copy: later entries may reallocate it, and ResetTrace empties it.
std::vector<TraceEntry>& TraceEntries() { return Rec().entries; }

}  // namespace detail
}  // namespace gr
