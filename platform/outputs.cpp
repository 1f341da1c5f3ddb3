// The files a run writes as it goes (/TRACE, /REC): checked against what the
// run reads before anything is created or emptied, opened without ever
// blocking, and their write errors told.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/internal.h"

namespace gr::detail {
namespace {

// The name a file has or would have: the folder's real path and the last
// component; a folder that does not exist either leaves the name as given.
std::string NameOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : p.lexically_normal().string();
}

}  // namespace

OutputCheck CheckOutput(const std::string& path, const std::vector<RunFile>& inputs, std::string& sameAs) {
    struct stat out {};
    const bool exists = ::stat(path.c_str(), &out) == 0;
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
    return OutputCheck::Fine;
}

std::FILE* OpenOutputFile(const std::string& path) {
    // Non-blocking: a FIFO without a reader fails at once instead of waiting
    // for one, and one with a reader is refused below, like a device.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    // Emptied only once it is known to be a plain file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) ::close(fd);
    return f;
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
    std::printf("Не удалось записать %s %s\n", o.what, o.name.c_str());
    std::fflush(stdout);
}

}  // namespace gr::detail
