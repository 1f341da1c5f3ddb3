// Files: DOS paths found without regard to letter case, whole files read as
// outside input, and whole files written.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/cp866.h"
#include "platform/files.h"

namespace dos {
namespace {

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

std::vector<std::string> FolderFiles(const std::string& dosFolder) {
    const std::string folder = ResolvePath(dosFolder);
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        struct stat st {};
        const std::string path = (folder.empty() ? std::string() : folder + "/") + e->d_name;
        if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(cp866::Utf8ToCp866(e->d_name));
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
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

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

namespace {

// The names of the game's own temporary files: "~torv." and the six letters
// or digits mkostemp puts in place of "XXXXXX".
constexpr std::string_view kTemporaryStem = "~torv.";
constexpr std::size_t kTemporaryTail = 6;

bool TemporaryName(std::string_view name) {
    if (name.size() != kTemporaryStem.size() + kTemporaryTail ||
        name.substr(0, kTemporaryStem.size()) != kTemporaryStem)
        return false;
    for (char c : name.substr(kTemporaryStem.size()))
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Every game holds its temporary file locked (flock) from the moment it is
// made until it has its final name, and the lock goes with the game however
// it ends. A temporary of ours that is nobody's lock (its writer was killed
// half way) is taken: locked by us, still a plain file of ours under its
// name, it is removed. One another game is writing is never touched, nor
// anything not named like our own, a link, or another user's file.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* d = ::opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        if (!TemporaryName(e->d_name)) continue;
        const std::string path = folder + "/" + e->d_name;
        struct stat named {
        }, opened{};
        if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != ::geteuid()) continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // Whoever holds the lock on that file may remove or rename it; while
        // we hold it, the name stays the file's.
        if (::fstat(fd, &opened) == 0 && SameFile(named, opened) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(path.c_str(), &named) == 0 && SameFile(named, opened))
            ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

// A new temporary file of ours in the folder, made exclusively (mkostemp
// never opens a name that is already there, a link among them) and locked;
// -1 when none can be made.
int NewTemporary(const std::string& folder, std::string& tmp) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        tmp = folder + "/~torv.XXXXXX";
        const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Another game's clean-up came across the file in the instant
            // before the lock, and removes it: another name.
            if (errno == EWOULDBLOCK) {
                ::close(fd);
                continue;
            }
            return fd;  // a file system without locks: no clean-up can take it either
        }
        // Taken for stale and removed in that instant: another name.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    return -1;
}

void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems cannot flush a folder; the rename is done all the same.
    ::fsync(fd);
    ::close(fd);
}

// The folder a file of path lies in.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int CreateBeside(const std::string& path, std::string& tmp) {
    const int fd = NewTemporary(FolderOf(path), tmp);
    if (fd < 0) return -1;
    if (::fchmod(fd, gr::detail::host::NewFileMode()) != 0) {
        // Removed while still locked, so that no clean-up meets it half made.
        ::unlink(tmp.c_str());
        ::close(fd);
        return -1;
    }
    return fd;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes) {
    const std::string folder = FolderOf(path);
    RemoveStaleTemporaries(folder);
    std::string tmp;
    const int fd = CreateBeside(path, tmp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    // Renamed while still locked, so that no clean-up takes it for stale;
    // the bytes are on the disk already, and closing cannot lose them.
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    ::close(fd);
    if (!ok) return false;
    SyncFolder(folder);
    return true;
}

void FailWritesPastSizeLimit() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

bool WriteDosFileWhole(const std::string& dosPath, const std::string& bytes) {
    return WriteFileWhole(ResolvePath(dosPath), bytes);
}

}  // namespace dos
