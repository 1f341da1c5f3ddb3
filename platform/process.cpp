// The process: the memory check and the program's exit.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/process.h"

namespace dos {

using gr::detail::Config;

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
