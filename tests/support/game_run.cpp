/*
 * Copies the game directory into a scratch folder, runs the game there through a shell command and
 * gathers what the run leaves. The constructor makes the copy and sets path_, which the other
 * GameDir methods work from. Run clears the old trace and screenshots, builds one command line,
 * waits for it to end and reads the result files back. Runs of one GameDir share the folder, so
 * other files the game wrote in one run are still there for the next.
 */
#include "game_run.h"

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "play_script.h"
#include "scratch.h"
#include "tests/support/file_bytes.h"

namespace fs = std::filesystem;

namespace {

// Single quotes keep the shell from expanding anything inside. An apostrophe closes the quotes,
// adds an escaped one and opens them again: a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace

GameDir::GameDir(const std::string& name) {
    fs::path game = TORV_GAME_DIR;
    fs::path dir = FreshScratchDir(name);
    for (const fs::directory_entry& e : fs::directory_iterator(game)) {
        std::string leaf = e.path().filename().string();
        // The executables need no copy, since Run starts them by their full path in TORV_GAME_DIR.
        if (leaf == "torv" || leaf == "torv-demo") continue;
        if (leaf.rfind("screen", 0) == 0 && e.path().extension() == ".png") continue;
        fs::copy(e.path(), dir / leaf, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    path_ = dir.string();
}

RunResult GameDir::Run(const std::vector<std::string>& args, const play::Script* script, int timeoutSeconds) const {
    fs::path dir = path_;
    // Screenshots of an earlier run have to go first, or the listing after this run would report
    // them as its own.
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("screen", 0) == 0 && e.path().extension() == ".png")
            fs::remove(e.path());
    // The cd makes the relative names below (trace.txt, play.txt, run.out) land in the scratch
    // folder. env_ goes in unquoted, so that several NAME=value settings split into separate
    // words.
    std::string cmd = "cd " + Quote(path_) + " && " + (env_.empty() ? std::string() : "env " + env_ + " ") +
                      "timeout " + std::to_string(timeoutSeconds) + " " +
                      Quote((fs::path(TORV_GAME_DIR) / program_).string()) + " /TRACE=trace.txt";
    // A run that dies before writing its trace must not be judged by the previous one.
    fs::remove(dir / "trace.txt");
    for (const std::string& a : args) cmd += " " + Quote(a);
    if (script) {
        script->Save((dir / "play.txt").string());
        cmd += " /NOVIDEO /PLAY=play.txt";
    }
    cmd += " > run.out 2> run.err";
    int status = std::system(cmd.c_str());
    RunResult r;
    // An exit code of -1 means that the shell itself did not end normally.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadWholeFile(dir / "run.out");
    r.err = ReadWholeFile(dir / "run.err");
    r.trace = ReadTrace((dir / "trace.txt").string());
    std::vector<std::string> shots;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("screen", 0) == 0 && e.path().extension() == ".png")
            shots.push_back(e.path().string());
    // A directory lists its files in no set order; sorting by path puts equally long numbers in
    // sequence.
    std::sort(shots.begin(), shots.end());
    r.screenshots = shots;
    return r;
}

bool GameDir::Exists(const std::string& file) const { return fs::exists(fs::path(path_) / file); }

std::string GameDir::Read(const std::string& file) const { return ReadWholeFile(fs::path(path_) / file); }

void GameDir::Write(const std::string& file, const std::string& bytes) const {
    std::ofstream f(fs::path(path_) / file, std::ios::binary);
    f << bytes;
}

void GameDir::Remove(const std::string& file) const { fs::remove(fs::path(path_) / file); }

uint32_t Shot::At(int x, int y) const {
    // Rows lie one after another at three bytes a pixel: at a width of 640, pixel (2, 1) starts at
    // byte (640 + 2) * 3 = 1926. The caller keeps x and y inside the picture.
    std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return (uint32_t(rgb[i]) << 16) | (uint32_t(rgb[i + 1]) << 8) | rgb[i + 2];
}

Shot LoadShot(const std::string& pngPath) {
    Shot s;
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, pngPath.c_str())) return s;
    img.format = PNG_FORMAT_RGB;
    s.width = int(img.width);
    s.height = int(img.height);
    s.rgb.resize(PNG_IMAGE_SIZE(img));
    // A failed decode also drops the size already set, so the caller gets an Empty() shot and not
    // a half-filled one.
    if (!png_image_finish_read(&img, nullptr, s.rgb.data(), 0, nullptr)) s = Shot{};
    png_image_free(&img);
    return s;
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        // A last line without CR LF runs to the end of the text. "a\r\nb" and "a\r\nb\r\n" both
        // give two lines, as the final CR LF adds no empty one.
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return out;
}
