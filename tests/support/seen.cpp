/*
 * Answers questions about a recorded run by walking its trace entries from first to last, so the
 * results keep the run's order. ReadTrace builds such a record from a file; the queries only read
 * it and return copies.
 */
#include "seen.h"

#include <fstream>

#include "platform/cp866.h"

bool Seen::Saw(const std::string& utf8) const { return !Texts(utf8).empty(); }

std::vector<std::string> Seen::Texts() const { return Texts(""); }

std::vector<std::string> Seen::Texts(const std::string& utf8) const {
    std::vector<std::string> out;
    for (const gr::TraceEntry& e : trace)
        if (e.kind == gr::TraceEntry::Kind::Text && e.text.find(utf8) != std::string::npos) out.push_back(e.text);
    return out;
}

std::vector<std::string> Seen::TextsIn(const std::string& title) const {
    // The open titles serve as a stack, the topmost window last; a text counts only while that
    // last title matches, and texts drawn with no window open are dropped.
    std::vector<std::string> open, out;
    for (const gr::TraceEntry& e : trace) {
        if (e.kind == gr::TraceEntry::Kind::Open) {
            open.push_back(e.text);
        } else if (e.kind == gr::TraceEntry::Kind::Close) {
            // The window closed is normally the topmost one.
            for (size_t i = open.size(); i-- > 0;)
                if (open[i] == e.text) {
                    // Searching from the top removes the latest of equal titles: with A, B, A
                    // open, closing A leaves A, B.
                    open.erase(open.begin() + long(i));
                    break;
                }
        } else if (!open.empty() && open.back() == title) {
            out.push_back(e.text);
        }
    }
    return out;
}

std::vector<std::string> Seen::Windows() const {
    std::vector<std::string> out;
    for (const gr::TraceEntry& e : trace)
        if (e.kind != gr::TraceEntry::Kind::Text) out.push_back(e.Line());
    return out;
}

std::vector<std::string> Seen::Cyrillic() const {
    std::vector<std::string> out;
    for (const gr::TraceEntry& e : trace) {
        const std::string line = e.Line();
        for (std::size_t i = 0; i < line.size();) {
            // DecodeUtf8 moves i past the character it reads; the loop has no step of its own.
            const char32_t c = cp866::DecodeUtf8(line, i);
            // The range takes in ё (U+0451), which lies outside the run from А to я. The break
            // lists an entry once however many such letters it holds.
            if (c >= 0x0400 && c <= 0x045F) {
                out.push_back(line);
                break;
            }
        }
    }
    return out;
}

std::vector<gr::TraceEntry> ReadTrace(const std::string& path) {
    std::vector<gr::TraceEntry> out;
    std::ifstream f(path, std::ios::binary);
    gr::TraceEntry e;
    // A file that cannot be opened gives an empty list, since the first getline fails.
    for (std::string line; std::getline(f, line);)
        if (gr::ParseTraceLine(line, e)) out.push_back(e);
    return out;
}
