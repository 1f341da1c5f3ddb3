// The check of the texts that do not fit: what leaves its window, written
// once a text to the file TORV_OVERFLOWS names.

#include "platform/fit.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/headless.h"

namespace gr::detail {
namespace {

// Compares the rectangle of a drawn text's letters with the edges around it and words an overflow
// as one line. The line goes to a file, a list in memory or both. One shared record holds these
// and the lines already reported.
struct Overflows {
    std::FILE* file = nullptr;
    bool inMemory = false;           // kept for an in-process test
    std::vector<std::string> lines;  // kept, in order
    std::set<std::string> written;   // each line once
};

Overflows& Record() {
    // Runs once, at the first call, so later changes to the environment have no effect; a failed
    // open leaves file null.
    static Overflows r = [] {
        Overflows o;
        if (const char* path = std::getenv("TORV_OVERFLOWS"); path && *path) o.file = std::fopen(path, "a");
        return o;
    }();
    return r;
}

std::string Utf8(const std::string& cp866) { return cp866::Cp866ToUtf8(cp866); }

}  // namespace

bool CheckingFit() { return Record().file || Record().inMemory; }

void CheckFit(const std::string& name, const Rect& letters, const Rect& edges, bool screen, const std::string& cp866) {
    Overflows& r = Record();
    if ((!r.file && !r.inMemory) || letters.left >= letters.right) return;
    std::string sides;
    auto side = [&sides](int by, const char* where) {
        if (by <= 0) return;
        sides += (sides.empty() ? "" : ", ") + std::to_string(by) + " px " + where;
    };
    // Letters from 10 to 652 within edges 0 to 640 give -10 on the left, which is dropped, and 12
    // on the right.
    side(edges.left - letters.left, "on the left");
    side(letters.right - edges.right, "on the right");
    side(edges.top - letters.top, "above");
    side(letters.bottom - edges.bottom, "below");
    if (sides.empty()) return;
    const std::string where = !name.empty() ? "\"" + Utf8(name) + "\"" : screen ? "the screen" : "a bitmap";
    const std::string line = where + ": \"" + Utf8(cp866) + "\" leaves it by " + sides;
    // The whole line is the key: the same text overflowing by another amount is reported again.
    if (!r.written.insert(line).second) return;
    if (r.inMemory) r.lines.push_back(line);
    if (r.file) {
        std::fputs((line + "\n").c_str(), r.file);
        std::fflush(r.file);
    }
}

}  // namespace gr::detail

namespace gr::testing {

void CheckTextsFit(bool on) {
    detail::Overflows& r = detail::Record();
    r.inMemory = on;
    r.lines.clear();
    r.written.clear();
}

std::vector<std::string> TextsThatDidNotFit() {
    // The swap empties the kept list but not written, so lines already returned stay unreported
    // until CheckTextsFit clears both.
    std::vector<std::string> lines;
    lines.swap(detail::Record().lines);
    return lines;
}

}  // namespace gr::testing
