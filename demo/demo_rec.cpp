#include "demo/demo_rec.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

#include "platform/banner.h"
#include "platform/clock.h"
#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/rect.h"
#include "screens/edition.h"
#include "screens/layout.h"
#include "screens/windows.h"
#include "toolkit/emul.h"
#include "toolkit/proc.h"
#include "toolkit/window.h"

namespace {

// One integer of a line, read as the runtime's Read does: blanks skipped, an
// optional sign, digits up to a blank or the line's end. Missing: nothing
// left on the line. Bad: something that is not a number.
enum class Field { Read, Missing, Bad };

Field ReadInt(const std::string& line, std::size_t& pos, int& v) {
    v = 0;
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\r')) ++pos;
    if (pos >= line.size()) return Field::Missing;
    std::size_t p = pos;
    bool negative = false;
    if (line[p] == '+' || line[p] == '-') negative = line[p++] == '-';
    if (p >= line.size() || !std::isdigit(static_cast<unsigned char>(line[p]))) return Field::Bad;
    long long x = 0;
    while (p < line.size() && std::isdigit(static_cast<unsigned char>(line[p]))) {
        x = std::min<long long>(x * 10 + (line[p] - '0'), 1000000000LL);
        ++p;
    }
    if (p < line.size() && line[p] != ' ' && line[p] != '\t' && line[p] != '\r') return Field::Bad;
    v = int(negative ? -x : x);
    pos = p;
    return Field::Read;
}

}  // namespace

std::vector<DemoRecord> DemoRecording::Parse(const std::string& text) {
    std::vector<DemoRecord> out;
    std::size_t pos = text.find('\n');  // the first line is a header
    while (pos != std::string::npos && pos + 1 < text.size()) {
        const std::size_t start = pos + 1;
        pos = text.find('\n', start);
        const std::string line = text.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        DemoRecord r;
        std::size_t at = 0;
        bool bad = false;
        for (int* f : {&r.X, &r.Y, &r.Event, &r.Pause}) {
            const Field got = ReadInt(line, at, *f);
            if (got == Field::Bad) bad = true;
            if (got != Field::Read) break;
        }
        out.push_back(r);
        if (bad) break;
    }
    return out;
}

int16_t DemoRecording::HeaderSeed(const std::string& text) {
    const std::string header = text.substr(0, text.find('\n'));
    const std::size_t at = header.find("/R=");
    if (at == std::string::npos) return 0;
    std::size_t pos = at + 3;
    int v = 0;
    if (ReadInt(header, pos, v) != Field::Read) return 0;
    return int16_t(std::clamp(v, -32768, 32767));
}

DemoRecording::DemoRecording(const std::string& dosPath) {
    std::string bytes;
    if (dos::ReadDosFile(dosPath, kDemoRecMax, bytes) != dos::ReadResult::Read) return;
    Records = Parse(bytes);
    Seed = HeaderSeed(bytes);
}

gr::Point ClampedTarget(int x, int y, const gr::Rect& clip) {
    const int left = std::max(0, int(clip.left)), top = std::max(0, int(clip.top));
    const int right = std::max(left, std::min(layout::kScreen.width(), int(clip.right)) - 1);
    const int bottom = std::max(top, std::min(layout::kScreen.height(), int(clip.bottom)) - 1);
    return gr::Point{int16_t(std::clamp(x, left, right)), int16_t(std::clamp(y, top, bottom))};
}

std::optional<uint16_t> PlayDemoStep(DemoRecording& rec) {
    if (rec.AtEnd()) return std::nullopt;
    const WindowManager windows;
    gr::SetCursor(windows.DefaultCursor());
    gr::ShowCursor(true);
    const DemoRecord r = rec.Take();
    const gr::Point target = ClampedTarget(r.X, r.Y, windows.CursorBounds());
    gr::Point at;
    gr::GetCursorPos(at);
    while (at.x != target.x || at.y != target.y) {
        const int x = at.x + (at.x < target.x) - (at.x > target.x);
        const int y = at.y + (at.y < target.y) - (at.y > target.y);
        gr::SetCursorPos(x, y);
        gr::GetCursorPos(at);
        // A cursor held back short of its target (a tighter confinement
        // than the window system's) stops where it stands.
        if (at.x != x || at.y != y) break;
    }
    gr::MousePT = at;
    const bool clicked = gr::WaitForClick(std::max(0, r.Pause));
    if (dos::KeyWaiting() && (dos::ReadKey() & 0xFF) == 27) dos::Exit(0);
    if (clicked) {
        rec.Drop();
        return std::nullopt;
    }
    return uint16_t(r.Event);
}

// A recording that ends before the main window is made (at the intro
// picture) hands over without a word: there is no window to speak in yet.
void AnnounceHandOver() {
    gr::HideBanner();
    if (WindowManager().MainOpen()) MessageStr(layout::kMsgHandOver, ::Edition().Start.HandOver);
}

void StartDemoPlayback() {
    auto rec = std::make_shared<DemoRecording>(kDemoRecFile);
    if (rec->AtEnd()) return;
    const RecordingTexts& t = Edition().Recording;
    gr::ShowBanner(t.Playing, t.PlayingTop, t.PlayingInk);
    SetEmulSource([rec]() { return PlayDemoStep(*rec); }, AnnounceHandOver, rec->Seed);
}
