// Start-up against files from outside that the game cannot use: a resource map
// without the fonts or cursors every window needs, and input, model and map
// names that lead to a pipe or a device instead of a file. Each is refused with
// its message, and none may block or run on.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <string>

#include "tests/support/game_run.h"
#include "tests/support/play_writer.h"

namespace {

unsigned Get16(const std::string& b, size_t at) { return uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8); }

void Put16(std::string& b, size_t at, unsigned v) {
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// The map's directory entry of the given kind and number, changed by edit, the
// checksum made right again: a map that reads, only without that entry.
std::string EditEntry(std::string map, unsigned kind, unsigned num,
                      const std::function<void(std::string&, size_t)>& edit) {
    const size_t n = Get16(map, 10);
    bool found = false;
    for (size_t i = 0; i < n; ++i) {
        const size_t e = 12 + 12 * i;
        if (Get16(map, e) == kind && Get16(map, e + 2) == num) {
            edit(map, e);
            found = true;
        }
    }
    EXPECT_TRUE(found) << "no entry " << kind << "/" << num;
    uint32_t crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(map.data()), uInt(map.size() - 4)));
    for (int i = 0; i < 4; ++i) map[map.size() - 4 + i] = char(crc >> (8 * i));
    return map;
}

constexpr unsigned kFont = 1, kCursor = 2;

}  // namespace

TEST(OutsideInput, AResourceMapWithoutWhatTheGameNeedsIsRefusedAtStartUp) {
    struct Case {
        const char* name;
        unsigned kind, num;
        std::function<void(std::string&, size_t)> edit;
        const char* lacks;
    };
    auto kindTo = [](unsigned k) { return [k](std::string& m, size_t e) { Put16(m, e, k); }; };
    auto numberTo = [](unsigned n) { return [n](std::string& m, size_t e) { Put16(m, e + 2, n); }; };
    const Case cases[] = {
        {"map_no_font0", kFont, 0, kindTo(7), "lacks font 0"},
        {"map_font0_renumbered", kFont, 0, numberTo(5), "lacks font 0"},
        {"map_no_cursor9", kCursor, 9, kindTo(0), "lacks cursor 9"},
        {"map_cursor3_renumbered", kCursor, 3, numberTo(40), "lacks cursor 3"},
    };
    for (const Case& c : cases) {
        GameDir dir(c.name);
        dir.Write("TORVEL.MAP", EditEntry(dir.Read("TORVEL.MAP"), c.kind, c.num, c.edit));
        GamePlay p;
        p.intro();
        RunResult r = dir.Run({}, &p.script(), 60);
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_EQ(r.out, "Не удалось прочитать файл ресурсов TORVEL.MAP\n") << c.name;
        EXPECT_NE(r.err.find(c.lacks), std::string::npos) << c.name << ": " << r.err;
        EXPECT_TRUE(r.screenshots.empty()) << c.name;
    }
}

TEST(OutsideInput, APlayFileThatIsNotARegularFileIsRefused) {
    GameDir dir("play_not_a_file");
    const std::string fifo = dir.path() + "/play.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& file : {std::string("/dev/zero"), fifo, dir.path() + "/SAVE"}) {
        RunResult r = dir.Run({"/NOVIDEO", "/PLAY=" + file}, nullptr, 60);
        EXPECT_EQ(r.exitCode, 1) << file;
        EXPECT_EQ(r.out, "Файл ввода " + file + " не является обычным файлом\n") << file;
    }
    RunResult r = dir.Run({"/NOVIDEO", "/PLAY=" + dir.path() + "/absent.txt"}, nullptr, 60);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Не удалось открыть файл ввода " + dir.path() + "/absent.txt\n");
    // The English edition refuses in English.
    r = dir.Run({"/NOVIDEO", "/L=EN", "/PLAY=" + dir.path() + "/absent.txt"}, nullptr, 60);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Could not open the input file " + dir.path() + "/absent.txt\n");
    r = dir.Run({"/NOVIDEO", "/L=EN", "/PLAY=/dev/zero"}, nullptr, 60);
    EXPECT_EQ(r.out, "Input file /dev/zero is not a plain file\n");
}

TEST(OutsideInput, AModelOrMapThatIsADeviceOrAPipeIsNeverRead) {
    {
        // A model that is no file is one the game cannot find: its window, then the end.
        GameDir dir("model_devices");
        ASSERT_EQ(symlink("/dev/zero", (dir.path() + "/TASK/zero.dat").c_str()), 0);
        ASSERT_EQ(mkfifo((dir.path() + "/TASK/pipe.dat").c_str(), 0600), 0);
        for (const char* model : {"/M=zero.dat", "/M=pipe.dat"}) {
            GamePlay p;
            p.intro().shot().close_window();
            RunResult r = dir.Run({model}, &p.script(), 60);
            EXPECT_EQ(r.exitCode, 0) << model;
            EXPECT_EQ(r.screenshots.size(), 1u) << model;
        }
    }
    {
        GameDir dir("map_device");
        dir.Remove("TORVEL.MAP");
        ASSERT_EQ(symlink("/dev/zero", (dir.path() + "/TORVEL.MAP").c_str()), 0);
        GamePlay p;
        p.intro();
        RunResult r = dir.Run({}, &p.script(), 60);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(r.out, "Не удалось прочитать файл ресурсов TORVEL.MAP\n");
    }
}
