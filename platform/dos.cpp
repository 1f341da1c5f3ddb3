// Time, delays, the PC speaker, files found without regard to letter case,
// the memory check and the program's exit.

#include <cerrno>
#include <fcntl.h>
#include "platform/dos.h"

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string_view>
#include <vector>

#include "platform/cp866.h"
#include "platform/graph.h"
#include "platform/headless.h"
#include "platform/internal.h"

namespace dos {
namespace {

using gr::detail::Config;
using gr::detail::NowUs;

// A code point folded to lower case for comparing names (Latin and Cyrillic).
char32_t Fold(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

bool SameName(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
        if (Fold(cp866::DecodeUtf8(a, i)) != Fold(cp866::DecodeUtf8(b, j))) return false;
    return i == a.size() && j == b.size();
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

TimeOfDay GetTime() {
    TimeOfDay t{};
    if (Config().headless) {
        // The virtual day starts at midnight.
        uint64_t ms = NowUs() / 1000;
        t.hour = uint8_t(ms / 3600000 % 24);
        t.minute = uint8_t(ms / 60000 % 60);
        t.second = uint8_t(ms / 1000 % 60);
        t.hundredths = uint8_t(ms % 1000 / 10);
        return t;
    }
    auto now = std::chrono::system_clock::now();
    std::time_t secs = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    auto sub = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    t.hour = uint8_t(local.tm_hour);
    t.minute = uint8_t(local.tm_min);
    t.second = uint8_t(local.tm_sec);
    t.hundredths = uint8_t(sub / 10);
    return t;
}

uint32_t Milliseconds() { return uint32_t(NowUs() / 1000); }

void Delay(int ms) {
    gr::Present();
    if (ms > 0) gr::detail::SleepUntil(NowUs() + uint64_t(ms) * 1000);
}

void Sound(int hz) {
    if (Config().headless || !gr::detail::backend::IsOpen()) return;
    gr::detail::backend::Tone(hz > 0 ? hz : 0);
}

void NoSound() { Sound(0); }

std::string ResolvePath(const std::string& dosPath) {
    std::string path = cp866::Cp866ToUtf8(dosPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    const bool absolute = !path.empty() && path[0] == '/';
    std::vector<std::string> parts;
    for (size_t i = 0; i <= path.size();) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        if (j > i) parts.push_back(path.substr(i, j - i));
        i = j + 1;
    }
    std::string out = absolute ? "/" : "";
    bool matching = true;
    for (size_t k = 0; k < parts.size(); ++k) {
        std::string part = parts[k];
        if (matching && part != "." && part != ".." && !Exists(out + part)) {
            std::vector<std::string> candidates;
            if (DIR* d = ::opendir(out.empty() ? "." : out.c_str())) {
                while (dirent* e = ::readdir(d))
                    if (SameName(e->d_name, part)) candidates.push_back(e->d_name);
                ::closedir(d);
            }
            if (candidates.empty()) {
                matching = false;
            } else {
                std::sort(candidates.begin(), candidates.end());
                part = candidates.front();
            }
        }
        out += part;
        if (k + 1 < parts.size()) out += '/';
    }
    return out;
}

std::FILE* OpenFile(const std::string& dosPath, const char* mode) {
    return std::fopen(ResolvePath(dosPath).c_str(), mode);
}

ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return ReadResult::Missing;
    if (!S_ISREG(st.st_mode)) return ReadResult::NotAFile;
    if (uint64_t(st.st_size) > maxBytes) return ReadResult::TooLarge;
    // Non-blocking, in case the name was swapped for a FIFO since.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return ReadResult::Missing;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadResult::NotAFile;
    }
    char buf[65536];
    ReadResult result = ReadResult::Read;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = ReadResult::Failed;
            break;
        }
        if (n == 0) break;
        if (bytes.size() + std::size_t(n) > maxBytes) {  // grew while being read
            result = ReadResult::TooLarge;
            break;
        }
        bytes.append(buf, std::size_t(n));
    }
    ::close(fd);
    if (result != ReadResult::Read) bytes.clear();
    return result;
}

ReadResult ReadDosFile(const std::string& dosPath, std::size_t maxBytes, std::string& bytes) {
    return ReadFile(ResolvePath(dosPath), maxBytes, bytes);
}

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// The permissions a file created the ordinary way would get.
mode_t CreatedMode() {
#ifdef __EMSCRIPTEN__
    // The browser's file system has no umask (asked, it answers 0777, which
    // would leave every file unreadable); its files are the page's alone.
    return 0644;
#else
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
#endif
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot flush a folder; the rename is done all the same.
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileWhole(const std::string& path, const std::string& bytes) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    std::string tmp = folder + "/~torv.XXXXXX";
    // mkostemp creates with O_EXCL: a name already there, a link among them,
    // is never opened.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, CreatedMode()) == 0;
    ok = ok && WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool WriteDosFileWhole(const std::string& dosPath, const std::string& bytes) {
    return WriteFileWhole(ResolvePath(dosPath), bytes);
}

namespace {

// A number read from the first line of a file, or nothing ("max", missing).
bool ReadNumber(const char* path, uint64_t& value) {
    std::ifstream in(path);
    return static_cast<bool>(in >> value);
}

// The machine's available memory (MemAvailable of /proc/meminfo).
uint64_t SystemAvailable() {
    std::ifstream in("/proc/meminfo");
    std::string key, unit;
    uint64_t kb;
    while (in >> key >> kb) {
        std::getline(in, unit);
        if (key == "MemAvailable:") return kb * 1024;
    }
    long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? uint64_t(pages) * uint64_t(size) : 0;
}

// What the process may still map under its address-space limit (ulimit -v).
bool AddressSpaceLeft(uint64_t& left) {
    rlimit lim{};
    if (::getrlimit(RLIMIT_AS, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return false;
    std::ifstream in("/proc/self/status");
    std::string key, unit;
    uint64_t kb = 0;
    while (in >> key) {
        if (key == "VmSize:") {
            in >> kb;
            break;
        }
        std::getline(in, unit);
    }
    const uint64_t used = kb * 1024;
    left = lim.rlim_cur > used ? lim.rlim_cur - used : 0;
    return true;
}

// What the process's control group still allows (cgroup v2 memory.max).
bool GroupLeft(uint64_t& left) {
    uint64_t max = 0, current = 0;
    if (!ReadNumber("/sys/fs/cgroup/memory.max", max) || !ReadNumber("/sys/fs/cgroup/memory.current", current))
        return false;
    left = max > current ? max - current : 0;
    return true;
}

}  // namespace

uint64_t FreeMemory() {
    if (Config().haveFreeMemory) return Config().freeMemory;
    uint64_t free = SystemAvailable(), limit = 0;
    if (AddressSpaceLeft(limit)) free = std::min(free, limit);
    if (GroupLeft(limit)) free = std::min(free, limit);
    return free;
}

void Exit(int code) {
    if (Config().exitThrows) throw gr::testing::ProgramExit{code};
    // An output of the run that could not be written fails the run (its
    // message was given when the write failed).
    const bool traced = gr::detail::CloseTraceFile(), recorded = gr::detail::CloseRecordFile();
    if ((!traced || !recorded) && (code == 0 || code == 3)) code = 1;
    const bool hadWindow = gr::detail::backend::IsOpen();
    gr::detail::backend::Close();
    std::fflush(nullptr);
    // The desktop's libraries behind the window (D-Bus, the X drivers) keep
    // memory to the end, which a leak checker would report as the program's.
    if (hadWindow) ::_exit(code);
    std::exit(code);
}

void RuntimeError(int code) {
    std::fprintf(stderr, "Runtime error %d\n", code);
    Exit(code);
}

}  // namespace dos
