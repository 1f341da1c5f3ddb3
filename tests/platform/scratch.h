#pragma once
// A fresh scratch folder for a test that writes files, made the current
// directory while the object lives (tests run in parallel; the game
// directory itself stays untouched).

#include <unistd.h>

#include <filesystem>
#include <string>

class Scratch {
public:
    explicit Scratch(const std::string& name)
        : old_(std::filesystem::current_path()),
          dir_(std::filesystem::path(TORV_GAME_DIR).parent_path() / "scratch" / ("platform-" + name)) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    ~Scratch() { std::filesystem::current_path(old_); }
    const std::filesystem::path& Dir() const { return dir_; }

private:
    std::filesystem::path old_, dir_;
};
