#pragma once
// Scratch folders for tests that write files: one fresh folder a test, under
// the build directory, so that tests running in parallel never share one and
// the game directory itself stays untouched.

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// A new empty folder test-scratch/<name>.<pid> beside the game directory;
// the folders that earlier runs of the same name left are removed (not those
// of a process still running: tests of one fixture run side by side).
inline std::filesystem::path FreshScratchDir(const std::string& name) {
    namespace fs = std::filesystem;
    fs::path parent = fs::path(TORV_GAME_DIR).parent_path() / "test-scratch";
    fs::create_directories(parent);
    for (const fs::directory_entry& e : fs::directory_iterator(parent))
        if (e.path().filename().string().rfind(name + ".", 0) == 0) {
            const std::string pid = e.path().filename().string().substr(name.size() + 1);
            if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
            // Another process starting now may be removing the same folder.
            std::error_code gone;
            if (kill(pid_t(std::stol(pid)), 0) != 0) fs::remove_all(e.path(), gone);
        }
    fs::path dir = parent / (name + "." + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

// A fresh scratch folder made the current directory while the object lives.
class Scratch {
public:
    explicit Scratch(const std::string& name) : old_(std::filesystem::current_path()), dir_(FreshScratchDir(name)) {
        std::filesystem::current_path(dir_);
    }
    ~Scratch() { std::filesystem::current_path(old_); }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path old_, dir_;
};
