// Files: DOS paths found without regard to letter case, whole files read as
// outside input, and whole files written.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <vector>

#include "platform/cp866.h"
#include "platform/files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The page's side: web/pre.js.
EM_ASYNC_JS(void, torv_js_refresh, (const char* path), {
    if (Module["torvRefresh"]) await Module["torvRefresh"](UTF8ToString(path));
});
#endif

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

void Refresh(const std::string& dosPath) {
#ifdef __EMSCRIPTEN__
    torv_js_refresh(ResolvePath(dosPath).c_str());
#else
    (void)dosPath;
#endif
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

// The folder a file of path lies in.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int CreateBeside(const std::string& path, std::string& tmp) {
    tmp = FolderOf(path) + "/~torv.XXXXXX";
    // mkostemp creates with O_EXCL: a name already there, a link among them,
    // is never opened.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fchmod(fd, CreatedMode()) != 0) {
        ::close(fd);
        ::unlink(tmp.c_str());
        return -1;
    }
    return fd;
}

bool WriteFileWhole(const std::string& path, const std::string& bytes) {
    std::string tmp;
    int fd = CreateBeside(path, tmp);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, bytes);
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool WriteDosFileWhole(const std::string& dosPath, const std::string& bytes) {
    return WriteFileWhole(ResolvePath(dosPath), bytes);
}

}  // namespace dos
