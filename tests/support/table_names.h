#pragma once
// A screen's table of words with each text replaced by "#" and its entry's
// name, for a test that every word a screen shows comes from its table: the
// screens then show the names, and none of the words they stand for.
//
//     TEdition named = FullEdition();
//     std::vector<std::string> words;
//     NameEntries(named.Status, words);
//     SetEdition(named);
//     ...                              // play the screen
//     NamesSeen(seen)                  // {"#Title", "#Cash", ...}

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/seen.h"

// Each text entry of the table named; its words (CP866, blank lines left
// out) added to words. Sizes stay as they are.
template <typename Table>
void NameEntries(Table& table, std::vector<std::string>& words) {
    table.Visit([&words](const char* name, auto& entry) {
        using T = std::decay_t<decltype(entry)>;
        if constexpr (std::is_same_v<T, std::string>) {
            if (entry.find_first_not_of(' ') != std::string::npos) words.push_back(entry);
            entry = std::string("#") + name;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            for (const std::string& line : entry)
                if (line.find_first_not_of(' ') != std::string::npos) words.push_back(line);
            entry = {std::string("#") + name};
        }
    });
}

// The names drawn, each once, in the order they first came.
inline std::vector<std::string> NamesSeen(const Seen& seen) {
    std::vector<std::string> names;
    for (const std::string& t : seen.Texts())
        for (std::size_t at = t.find('#'); at != std::string::npos; at = t.find('#', at + 1)) {
            std::size_t end = at + 1;
            while (end < t.size() && std::isalpha(static_cast<unsigned char>(t[end]))) ++end;
            if (std::find(names.begin(), names.end(), t.substr(at, end - at)) == names.end())
                names.push_back(t.substr(at, end - at));
        }
    return names;
}
