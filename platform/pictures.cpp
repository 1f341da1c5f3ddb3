#include "platform/pictures.h"

#include <sys/stat.h>

#include <chrono>
#include <unordered_map>

namespace pictures {
namespace {

// What tells a file from the same file changed or replaced.
struct Identity {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec modified{}, changed{};

    bool operator==(const Identity& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

bool IdentityOf(const std::string& path, Identity& id) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    id = Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

using Clock = std::chrono::steady_clock;

struct Kept {
    std::string path;  // as the name was found
    Identity id;
    std::shared_ptr<const std::string> bytes;
    Clock::time_point looked;  // when the file was last seen to be this one
};

std::unordered_map<std::string, Kept>& Files() {
    static std::unordered_map<std::string, Kept> files;
    return files;
}

// A handful of pictures and icons are drawn; a run that somehow names many
// more starts again rather than growing without end.
constexpr std::size_t kMaxKept = 256;

std::string& Folder() {
    static std::string folder;
    return folder;
}

// The file a picture asked for is read from: the language's own when its
// folder holds the name, else the one asked for.
std::string Where(const std::string& dosPath) {
    const std::string& folder = Folder();
    const bool relative = !dosPath.empty() && dosPath[0] != '/' && dosPath[0] != '\\';
    if (!folder.empty() && relative) {
        std::string own = dos::ResolvePath(folder + "\\" + dosPath);
        struct stat st {};
        if (::stat(own.c_str(), &st) == 0) return own;
    }
    return dos::ResolvePath(dosPath);
}

}  // namespace

dos::ReadResult Read(const std::string& dosPath, std::size_t maxBytes, std::shared_ptr<const std::string>& bytes) {
    auto& files = Files();
    auto it = files.find(dosPath);
    Identity now;
    const Clock::time_point at = Clock::now();
    if (it != files.end() && it->second.bytes->size() <= maxBytes) {
        Kept& kept = it->second;
        // Seen a moment ago: nothing a person does to a file is that quick.
        if (at - kept.looked < std::chrono::milliseconds(kLookAgainMs)) {
            bytes = kept.bytes;
            return dos::ReadResult::Read;
        }
        // Otherwise one look at the file tells whether the kept bytes are still its own
        // (and, with a language's folder, whether the name is still found there or not).
        if (IdentityOf(kept.path, now) && now == kept.id && (Folder().empty() || Where(dosPath) == kept.path)) {
            kept.looked = at;
            bytes = kept.bytes;
            return dos::ReadResult::Read;
        }
    }
    const std::string path = Where(dosPath);
    const bool known = IdentityOf(path, now);  // before reading: a change meanwhile shows next time
    std::string read;
    const dos::ReadResult r = dos::ReadFile(path, maxBytes, read);
    if (r != dos::ReadResult::Read || !known) {
        if (it != files.end()) files.erase(it);
        bytes = r == dos::ReadResult::Read ? std::make_shared<const std::string>(std::move(read)) : nullptr;
        return r;
    }
    if (files.size() >= kMaxKept) files.clear();
    bytes = std::make_shared<const std::string>(std::move(read));
    files[dosPath] = Kept{path, now, bytes, at};
    return r;
}

void Forget() { Files().clear(); }

void SetFolder(const std::string& folder) {
    if (folder == Folder()) return;
    Folder() = folder;
    Forget();
}

}  // namespace pictures
