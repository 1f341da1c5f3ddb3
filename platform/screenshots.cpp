// Screenshots of the machine's build: the visible page as a palette PNG
// through libpng, written under the next free name screenNNN.png of the
// current directory. The browser's build has no libpng, and the page takes
// its own (web_host.cpp).

#include <dirent.h>
#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/files.h"
#include "platform/internal.h"
#include "platform/screen.h"
#include "platform/video.h"

namespace gr {

using namespace detail;

namespace {

void AppendPng(png_structp png, png_bytep data, png_size_t n) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), n);
}

void FlushNothing(png_structp) {}

// The 640 x 350 colour indices with the 16 colours as the bytes of a palette
// PNG, four bits a pixel; libpng reports errors by a long jump, so nothing
// here needs destroying on the way out. Rows are stored unfiltered at a light
// compression: the game's flat areas pack well that way, and a screenshot
// costs about a millisecond.
bool EncodePng(std::string& out, const uint8_t* idx, const uint32_t* colours) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendPng, FlushNothing);
    png_set_IHDR(png, info, video::kWidth, video::kHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int i = 0; i < 16; ++i)
        palette[i] = png_color{png_byte(colours[i] >> 16), png_byte(colours[i] >> 8), png_byte(colours[i])};
    png_set_PLTE(png, info, palette, 16);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    uint8_t row[video::kWidth / 2];
    for (int y = 0; y < video::kHeight; ++y) {
        const uint8_t* in = idx + size_t(y) * video::kWidth;
        for (int x = 0; x < video::kWidth / 2; ++x) row[x] = uint8_t(in[2 * size_t(x)] << 4 | in[2 * size_t(x) + 1]);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// The number of screenNNN.png, or 0 for any other name.
int ShotNumber(const char* name) {
    int n = 0;
    char tail[8] = {};
    if (std::sscanf(name, "screen%d%7s", &n, tail) != 2 || n < 1 || std::strcmp(tail, ".png") != 0) return 0;
    char again[32];
    std::snprintf(again, sizeof again, "screen%03d.png", n);
    return std::strcmp(again, name) == 0 ? n : 0;
}

// Where the next screenshot goes: the folder is read once for the numbers
// taken, the lowest free one is used, and later shots count on from it. It is
// read again only when the current directory is another one or has changed
// since our last screenshot (its time of change tells).
struct ShotNames {
    bool known = false;
    dev_t dev = 0;
    ino_t ino = 0;
    timespec changed{};
    std::set<int> taken;
    int next = 1;
};

ShotNames& Shots() {
    static ShotNames s;
    return s;
}

struct stat Here() {
    struct stat here {};
    if (::stat(".", &here) != 0) here = {};
    return here;
}

bool SameFolder(const ShotNames& s, const struct stat& here) {
    return s.known && here.st_dev == s.dev && here.st_ino == s.ino && here.st_mtim.tv_sec == s.changed.tv_sec &&
           here.st_mtim.tv_nsec == s.changed.tv_nsec;
}

// The folder as our last screenshot left it.
void FolderSeen(ShotNames& s, const struct stat& here) {
    s.dev = here.st_dev;
    s.ino = here.st_ino;
    s.changed = here.st_mtim;
}

int NextShotNumber() {
    ShotNames& s = Shots();
    const struct stat here = Here();
    if (!SameFolder(s, here)) {
        s = ShotNames{};
        s.known = true;
        FolderSeen(s, here);
        if (DIR* d = ::opendir(".")) {
            while (dirent* e = ::readdir(d))
                if (int n = ShotNumber(e->d_name)) s.taken.insert(n);
            ::closedir(d);
        }
    }
    while (s.taken.count(s.next)) ++s.next;
    return s.next++;
}

}  // namespace

std::string SaveScreenshot() {
    static uint8_t idx[video::kWidth * video::kHeight];
    ShownIndices(idx);
    uint32_t colours[16];
    FrameColours(colours);
    std::string png;
    if (!EncodePng(png, idx, colours)) {
        std::fprintf(stderr, "Cannot encode a screenshot\n");
        return "";
    }
    // Created exclusively: a file of that name that appeared meanwhile (another
    // game in the same folder) is never overwritten; the next number is tried.
    for (int tries = 0; tries < 1000; ++tries) {
        char name[32];
        std::snprintf(name, sizeof name, "screen%03d.png", NextShotNumber());
        int fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        bool ok = fd >= 0 && dos::WriteAll(fd, png);
        if (fd >= 0 && ::close(fd) != 0) ok = false;
        if (ok) {
            Shots().taken.insert(std::atoi(name + 6));
            FolderSeen(Shots(), Here());
            return name;
        }
        if (fd >= 0) ::unlink(name);
        std::fprintf(stderr, "Cannot write %s\n", name);
        return "";
    }
    std::fprintf(stderr, "Cannot find a free screenshot name\n");
    return "";
}

}  // namespace gr
