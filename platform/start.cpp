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

// A file the run will write as it goes, refused before it is created or
// emptied when it would destroy an input or could block; it joins the inputs,
// so that the next output cannot be the same file either.
void CheckOutputOrExit(const std::string& path, const char* what, std::vector<RunFile>& files) {
    std::string same;
    switch (CheckOutput(path, files, same)) {
        case OutputCheck::NotAFile: StartFails(std::string(what) + " " + path + " не является обычным файлом");
        case OutputCheck::SameFile: StartFails(std::string(what) + " " + path + " совпадает с файлом " + same);
        case OutputCheck::Fine: break;
    }
}

}  // namespace

void ConfigureFromArgs(int argc, char** argv, const std::vector<std::string>& dosInputs) {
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
        std::string text;
        const char* refusal = nullptr;
        switch (dos::ReadFile(s.playFile, kMaxScriptBytes, text)) {
            case dos::ReadResult::Read: break;
            case dos::ReadResult::NotAFile: refusal = "Файл ввода %s не является обычным файлом\n"; break;
            case dos::ReadResult::TooLarge: refusal = "Файл ввода %s слишком велик\n"; break;
            default: refusal = "Не удалось открыть файл ввода %s\n"; break;
        }
        if (refusal) {
            std::printf(refusal, s.playFile.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
        std::vector<Record> recs;
        std::string err;
        if (!ParseScript(text, recs, err)) {
            std::printf("Ошибка в файле ввода %s: %s\n", s.playFile.c_str(), err.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
        StartScript(std::move(recs));
    }
    std::vector<RunFile> files;
    if (!s.playFile.empty()) files.push_back({s.playFile, s.playFile});
    std::vector<std::string> dos = dosInputs;
    dos.push_back(gMapName + ".MAP");
    for (const std::string& d : dos) files.push_back({cp866::Cp866ToUtf8(d), dos::ResolvePath(d)});
    if (!recFile.empty()) {
        CheckOutputOrExit(recFile, "Файл записи ввода", files);
        if (!RecordToFile(recFile, gameArgs)) StartFails("Не удалось создать файл записи ввода " + recFile);
        files.push_back({recFile, recFile});
    }
    if (!traceFile.empty()) {
        CheckOutputOrExit(traceFile, "Файл записи", files);
        if (!TraceToFile(traceFile)) StartFails("Не удалось создать файл записи " + traceFile);
    }
}

bool DisplayAvailable() { return Active().Available(); }

bool Headless() { return &Active() == &HeadlessBackend(); }

void SetMapName(const std::string& name) { gMapName = name; }

void setPascalMem(uint16_t) {
    // The program's heap is the C++ free store; nothing to reserve.
}

Handle InitGraph(int& driver, int, const std::string&) {
    driver = 3;
    LoadMapOrExit(gMapName + ".MAP");
    video::Reset();
    CursorState& c = Cursor();
    c.shape = LoadCursor(0);
    c.dirty = true;
    {
        std::string err;
        if (!Active().Open(err)) {
            std::printf("Не удалось открыть окно: %s\n", err.c_str());
            std::fflush(stdout);
            dos::Exit(1);
        }
    }
    ForceRedraw();
    return CreateDC();
}

}  // namespace gr
