// The files a run writes as it goes (/TRACE, /REC). An output replaces only
// a file that is already an output of its own kind, known by its content, or
// takes a new name; it never goes through a link (the launcher links the
// installed data into the player's folder), never takes a file the run reads
// or a name the game writes itself. Everything is looked at before anything
// is created, and each output is made as a new file renamed into place, so
// that a refused start leaves every file as it was. Write errors are told.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/files.h"
#include "platform/internal.h"
#include "platform/screen.h"

namespace gr::detail {
namespace {

// The name a file has or would have: the folder's real path and the last
// component; a folder that does not exist either leaves the name as given.
std::string NameOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.lexically_normal().string();
}

// The folder a file of path lies in, by its real path.
std::string FolderOf(const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return NameOf(folder.empty() ? "." : folder.string());
}

// A name against a pattern of the game's own names: '#' is one or more
// digits, letters match in either case.
bool NameMatches(std::string_view pattern, std::string_view name) {
    size_t j = 0;
    for (char p : pattern) {
        if (p == '#') {
            const size_t from = j;
            while (j < name.size() && std::isdigit(static_cast<unsigned char>(name[j]))) ++j;
            if (j == from) return false;
        } else if (j == name.size() ||
                   std::tolower(static_cast<unsigned char>(p)) != std::tolower(static_cast<unsigned char>(name[j++]))) {
            return false;
        }
    }
    return j == name.size();
}

// True when the game writes files of that name where path lies: a report
// in its folder, a saved game in SAVE.
bool WrittenByGame(const std::string& path, const std::vector<std::string>& gameWrites) {
    const std::string folder = FolderOf(path), name = std::filesystem::path(path).filename().string();
    for (const std::string& w : gameWrites) {
        const size_t slash = w.find_last_of('\\');
        const std::string wFolder = slash == std::string::npos ? "." : dos::ResolvePath(w.substr(0, slash));
        if (NameMatches(slash == std::string::npos ? w : w.substr(slash + 1), name) && NameOf(wFolder) == folder)
            return true;
    }
    return false;
}

// How much of a file already there is read to know it by.
constexpr size_t kHeadBytes = 64 << 10;

// The first bytes of a plain file, never through a link nor blocking; whole
// when they are all of it. False when it cannot be read.
bool ReadHead(const std::string& path, std::string& bytes, bool& whole) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    bytes.assign(kHeadBytes + 1, '\0');
    size_t got = 0;
    while (ok && got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        got += size_t(n);
    }
    ::close(fd);
    whole = got <= kHeadBytes;
    bytes.resize(std::min(got, kHeadBytes));
    return ok;
}

// Whether text could begin with prefix or be it: an unfinished line.
bool Begins(std::string_view text, std::string_view prefix) {
    return text.size() <= prefix.size() ? prefix.starts_with(text) : text.starts_with(prefix);
}

// A line of a trace; unfinished, one whose start is a trace line's.
bool TraceLine(std::string_view line, bool, bool finished) {
    TraceEntry e;
    if (finished) return ParseTraceLine(std::string(line), e);
    return Begins(line, "text ") || Begins(line, "open ") || Begins(line, "close ");
}

// A line of a recording: the recorder's header first, then "X Y Event Pause"
// or "X Y 768 Pause Key", numbers one space apart; unfinished, what could
// begin one.
bool RecordingLine(std::string_view line, bool first, bool finished) {
    if (first) return finished ? line.starts_with(kRecordingHeader) : Begins(line, kRecordingHeader);
    int numbers = 0;
    for (size_t i = 0;;) {
        if (i < line.size() && line[i] == '-') ++i;
        const size_t digits = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        if (i == digits) return !finished && i == line.size();  // cut before the number's digits
        ++numbers;
        if (i == line.size()) return finished ? numbers == 4 || numbers == 5 : numbers <= 5;
        if (line[i++] != ' ') return false;
    }
}

}  // namespace

bool IsOutputOf(OutputKind kind, const std::string& bytes, bool whole) {
    auto line = kind == OutputKind::Trace ? TraceLine : RecordingLine;
    size_t from = 0;
    for (bool first = true; from < bytes.size(); first = false) {
        const size_t end = bytes.find('\n', from);
        // The cut end of a file's start says nothing; a whole file's may be a
        // line whose writing was cut short.
        if (end == std::string::npos) return !whole || line(std::string_view(bytes).substr(from), first, false);
        if (!line(std::string_view(bytes).substr(from, end - from), first, true)) return false;
        from = end + 1;
    }
    return true;
}

OutputCheck CheckOutput(const std::string& path, OutputKind kind, const std::vector<RunFile>& inputs,
                        const std::vector<std::string>& gameWrites, std::string& sameAs) {
    struct stat out {};
    const bool exists = ::lstat(path.c_str(), &out) == 0;
    if (exists && S_ISLNK(out.st_mode)) return OutputCheck::Link;
    if (exists && !S_ISREG(out.st_mode)) return OutputCheck::NotAFile;
    for (const RunFile& in : inputs) {
        struct stat st {};
        const bool same = ::stat(in.path.c_str(), &st) == 0
                              ? exists && st.st_dev == out.st_dev && st.st_ino == out.st_ino
                              : !exists && NameOf(in.path) == NameOf(path);
        if (same) {
            sameAs = in.named;
            return OutputCheck::SameFile;
        }
    }
    if (WrittenByGame(path, gameWrites)) return OutputCheck::GameWrites;
    if (exists) {
        std::string head;
        bool whole = false;
        if (!ReadHead(path, head, whole) || !IsOutputOf(kind, head, whole)) return OutputCheck::NotOwnKind;
    }
    return OutputCheck::Fine;
}

bool CreateOutput(const std::string& path, NewOutput& o) {
    o.path = path;
    o.fd = dos::CreateBeside(path, o.tmp);
    return o.fd >= 0;
}

std::FILE* PlaceOutput(NewOutput& o) {
    std::FILE* f = nullptr;
    if (::rename(o.tmp.c_str(), o.path.c_str()) == 0) {
        o.tmp.clear();
        f = ::fdopen(o.fd, "wb");
    }
    if (f) {
        o.fd = -1;
    } else {
        DropOutput(o);
    }
    return f;
}

void DropOutput(NewOutput& o) {
    if (o.fd >= 0) ::close(o.fd);
    if (!o.tmp.empty()) ::unlink(o.tmp.c_str());
    o.fd = -1;
    o.tmp.clear();
}

bool WriteOutput(OutputFile& o, const std::string& bytes) {
    if (!o.file) return !o.failed;
    if (std::fwrite(bytes.data(), 1, bytes.size(), o.file) != bytes.size() || std::fflush(o.file) != 0) {
        std::fclose(o.file);
        o.file = nullptr;
        OutputFailed(o);
        return false;
    }
    return true;
}

bool CloseOutput(OutputFile& o) {
    if (o.file && std::fclose(o.file) != 0) OutputFailed(o);
    o.file = nullptr;
    const bool ok = !o.failed;
    o.failed = false;
    return ok;
}

void OutputFailed(OutputFile& o) {
    if (o.failed) return;
    o.failed = true;
    // Said at once, and the run's exit code tells it at the end.
    std::printf("%s%s %s\n", Words().CannotWrite.c_str(), o.what.c_str(), o.name.c_str());
    std::fflush(stdout);
}

}  // namespace gr::detail
