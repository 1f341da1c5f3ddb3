// The platform's start: its own command-line keys, the backend chosen once
// from them (the window, or the headless one under /NOVIDEO), the script read
// and the outputs opened; and opening graphics.

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/handle.h"
#include "platform/internal.h"
#include "platform/process.h"
#include "platform/screen.h"
#include "platform/start.h"
#include "platform/video.h"

namespace gr {
namespace detail {
namespace {

std::string gMapName = "TORVEL";

bool Equal(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

}  // namespace

Settings& Config() {
    static Settings s;
    return s;
}

namespace {
Backend* gBackend = nullptr;  // the window until chosen
}  // namespace

Backend& Active() { return gBackend ? *gBackend : WindowBackend(); }

void UseBackend(Backend& b) { gBackend = &b; }

}  // namespace detail

using namespace detail;

// ---- Start -----------------------------------------------------------------------------

namespace {

// A key "/NAME=value" with a value, the name matched without regard to case.
bool KeyWithValue(const std::string& arg, const char* name, std::string& value) {
    const size_t n = std::strlen(name);
    if (arg.size() <= n || !Equal(arg.substr(0, n).c_str(), name)) return false;
    value = arg.substr(n);
    return true;
}

}  // namespace

bool IsPlatformKey(const std::string& arg) {
    std::string value;
    return Equal(arg.c_str(), "/NOVIDEO") || KeyWithValue(arg, "/PLAY=", value) ||
           KeyWithValue(arg, "/TRACE=", value) || KeyWithValue(arg, "/REC=", value);
}

namespace {

[[noreturn]] void StartFails(const std::string& message) {
    std::printf("%s\n", message.c_str());
    std::fflush(stdout);
    dos::Exit(1);
}

// An output of the run, the words for it in messages, and its file.
struct Output {
    std::string path;
    OutputKind kind;
    std::string what;    // "Файл записи"
    std::string made;    // "файл записи": what could not be created
    std::string kindOf;  // "файлом записи": what a file already there is not
    NewOutput file;
    std::FILE* placed = nullptr;
};

// An output refused when it would take a file not its own; it joins the
// run's files, so that the next output cannot be the same file either.
void CheckOutputOrExit(const Output& o, std::vector<RunFile>& files, const std::vector<std::string>& gameWrites) {
    std::string same;
    const PlatformWords& w = Words();
    const std::string named = o.what + " " + o.path;
    switch (CheckOutput(o.path, o.kind, files, gameWrites, same)) {
        case OutputCheck::Link: StartFails(named + w.IsALink);
        case OutputCheck::NotAFile: StartFails(named + w.IsNotAFile);
        case OutputCheck::SameFile: StartFails(named + w.IsTheFile + same);
        case OutputCheck::GameWrites: StartFails(named + w.IsAFileTheGameWrites);
        case OutputCheck::NotOwnKind: StartFails(named + w.IsThereAndNot + o.kindOf);
        case OutputCheck::Fine: break;
    }
    files.push_back({o.path, o.path});
}

// Every output created first, then each put in its place: a start that
// fails here leaves no new file, and the files there as they were.
void MakeOutputsOrExit(std::vector<Output>& outputs) {
    auto fail = [&outputs](const Output& o) {
        for (Output& other : outputs) DropOutput(other.file);
        StartFails(Words().CannotCreate + o.made + " " + o.path);
    };
    for (Output& o : outputs)
        if (!CreateOutput(o.path, o.file)) fail(o);
    for (Output& o : outputs)
        if (!(o.placed = PlaceOutput(o.file))) fail(o);
}

}  // namespace

void ConfigureFromArgs(int argc, char** argv, const GameFiles& game) {
    Settings& s = Config();
    bool headless = false;
    s.playFile.clear();
    std::string traceFile, recFile, gameArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!IsPlatformKey(a)) gameArgs += " " + a;
        if (Equal(a.c_str(), "/NOVIDEO")) {
            headless = true;
        } else if (!KeyWithValue(a, "/PLAY=", s.playFile) && !KeyWithValue(a, "/REC=", recFile)) {
            KeyWithValue(a, "/TRACE=", traceFile);
        }
    }
    // The backend is chosen once, before anything reads the clock.
    UseBackend(headless ? HeadlessBackend() : WindowBackend());
    // The script is read before any output exists, and every file the run
    // reads is known before an output is opened.
    if (!s.playFile.empty()) {
        const PlatformWords& w = Words();
        std::string text;
        switch (dos::ReadFile(s.playFile, kMaxScriptBytes, text)) {
            case dos::ReadResult::Read: break;
            case dos::ReadResult::NotAFile: StartFails(w.ScriptHead + s.playFile + w.ScriptNotAFile);
            case dos::ReadResult::TooLarge: StartFails(w.ScriptHead + s.playFile + w.ScriptTooLarge);
            default: StartFails(w.ScriptCannotOpen + s.playFile);
        }
        std::vector<Record> recs;
        std::string err;
        if (!ParseScript(text, recs, err)) StartFails(w.ScriptFaultHead + s.playFile + ": " + err);
        StartScript(std::move(recs));
    }
    std::vector<RunFile> files;
    if (!s.playFile.empty()) files.push_back({s.playFile, s.playFile});
    std::vector<std::string> dos = game.reads;
    dos.push_back(gMapName + ".MAP");
    for (const std::string& d : dos) files.push_back({cp866::Cp866ToUtf8(d), dos::ResolvePath(d)});
    std::vector<Output> outputs;
    const PlatformWords& w = Words();
    if (!recFile.empty())
        outputs.push_back(
            {recFile, OutputKind::Recording, w.RecordingFile, w.RecordingFileMade, w.RecordingFileKind, {}});
    if (!traceFile.empty())
        outputs.push_back({traceFile, OutputKind::Trace, w.TraceFile, w.TraceFileMade, w.TraceFileKind, {}});
    for (const Output& o : outputs) CheckOutputOrExit(o, files, game.writes);
    MakeOutputsOrExit(outputs);
    for (const Output& o : outputs) {
        if (o.kind == OutputKind::Recording)
            RecordToFile(o.path, o.placed, gameArgs);
        else
            TraceToFile(o.path, o.placed);
    }
}

bool DisplayAvailable() { return Active().Available(); }

bool Headless() { return &Active() == &HeadlessBackend(); }

void SetMapName(const std::string& name) { gMapName = name; }

Handle InitGraph() {
    LoadMapOrExit(gMapName + ".MAP");
    video::Reset();
    CursorState& c = Cursor();
    c.shape = LoadCursor(0);
    c.dirty = true;
    {
        std::string err;
        if (!Active().Open(err)) {
            std::printf("%s%s\n", Words().CannotOpenWindow.c_str(), err.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
    }
    ForceRedraw();
    return CreateDC();
}

}  // namespace gr
