// The process: the memory check and the program's exit.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/process.h"

namespace dos {

using gr::detail::Config;

namespace {

// The files below are read with the C library: the C++ streams would bring
// their locales into the browser's program, a tenth of its code.

// A number read from the first line of a file, or nothing ("max", missing).
bool ReadNumber(const char* path, uint64_t& value) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return false;
    unsigned long long v = 0;
    const bool read = std::fscanf(f, "%llu", &v) == 1;
    std::fclose(f);
    if (read) value = v;
    return read;
}

// The number after the key of a "Key: number unit" line of a /proc file.
bool ReadField(const char* path, const char* key, uint64_t& value) {
    std::FILE* f = std::fopen(path, "r");
    if (!f) return false;
    char line[256], name[64];
    unsigned long long v = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, f))
        found = std::sscanf(line, "%63s %llu", name, &v) == 2 && std::strcmp(name, key) == 0;
    std::fclose(f);
    if (found) value = v;
    return found;
}

// The machine's available memory (MemAvailable of /proc/meminfo).
uint64_t SystemAvailable() {
    uint64_t kb = 0;
    if (ReadField("/proc/meminfo", "MemAvailable:", kb)) return kb * 1024;
    long pages = ::sysconf(_SC_AVPHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    return pages > 0 && size > 0 ? uint64_t(pages) * uint64_t(size) : 0;
}

// What the process may still map under its address-space limit (ulimit -v).
bool AddressSpaceLeft(uint64_t& left) {
    rlimit lim{};
    if (::getrlimit(RLIMIT_AS, &lim) != 0 || lim.rlim_cur == RLIM_INFINITY) return false;
    uint64_t kb = 0;
    ReadField("/proc/self/status", "VmSize:", kb);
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
    const bool hadWindow = gr::detail::Active().IsOpen();
    gr::detail::Active().Close();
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
