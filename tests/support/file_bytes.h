#pragma once
// Files as tests read and write them: whole, byte for byte.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole file as it lies on disk; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the file anew with exactly these bytes.
inline void WriteWholeFile(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}
