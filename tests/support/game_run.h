#pragma once
// Runs the real game build/game/torv headless in a scratch copy of the game
// directory and collects what it leaves: exit code, output, what the player
// saw, files and screenshots.
//
//     GameDir dir("status_after_first_turn");
//     RunResult r = dir.Run({"/R=1"}, script);   // adds /NOVIDEO /PLAY=...
//     EXPECT_EQ(r.exitCode, 0);
//     EXPECT_TRUE(r.Saw("Прошла неделя"));

#include <cstdint>
#include <string>
#include <vector>

#include "seen.h"

namespace play {
class Script;
}

// The texts and windows the run showed (Seen) come from its /TRACE file.
struct RunResult : Seen {
    int exitCode = -1;
    std::string out;                       // standard output
    std::string err;                       // standard error
    std::vector<std::string> screenshots;  // full paths, in the order written
};

class GameDir {
public:
    // A fresh copy of the game directory (without the executables) named
    // after the test, under the build directory.
    explicit GameDir(const std::string& name);

    const std::string& path() const { return path_; }

    // Runs torv with /TRACE=trace.txt first, then the arguments; with a
    // script, headless with that input (written as play.txt).
    RunResult Run(const std::vector<std::string>& args, const play::Script* script = nullptr,
                  int timeoutSeconds = 300) const;

    // The executable of build/game run: torv, or torv-demo for the demo.
    void UseProgram(const std::string& exe) { program_ = exe; }

    // Environment settings put before the command ("NAME=value ...").
    void SetEnvironment(const std::string& assignments) { env_ = assignments; }

    bool Exists(const std::string& file) const;
    std::string Read(const std::string& file) const;
    void Write(const std::string& file, const std::string& bytes) const;
    void Remove(const std::string& file) const;

private:
    std::string path_;
    std::string env_;
    std::string program_ = "torv";
};

// The lines of a text file the game wrote (each ended by CR LF).
std::vector<std::string> TextLines(const std::string& text);

// A screenshot's pixels: 640 x 350, RGB.
struct Shot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    uint32_t At(int x, int y) const;  // 0xRRGGBB
    bool Empty() const { return rgb.empty(); }
};
Shot LoadShot(const std::string& pngPath);
