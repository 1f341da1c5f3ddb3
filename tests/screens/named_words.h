#pragma once
// A screen's words replaced by their names, to see that every word the
// player is shown comes from the screen's table: each text of the table
// becomes "#" and its entry's name, and a list of lines one such line. The
// texts drawn then hold the names ("#Title"), and none of the table's own
// words.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

// Names the table's words but those in keep; returns the words named (CP866),
// blank ones left out, and adds the names to names.
template <class Table>
std::vector<std::string> NameWords(Table& table, std::set<std::string>& names, const std::set<std::string>& keep = {}) {
    std::vector<std::string> words;
    const auto word = [&](const std::string& w) {
        if (w.find_first_not_of(' ') != std::string::npos) words.push_back(w);
    };
    table.Visit([&](const char* name, auto& entry) {
        using T = std::decay_t<decltype(entry)>;
        if (keep.count(name) != 0) return;
        if constexpr (std::is_same_v<T, std::string>) {
            word(entry);
            entry = std::string("#") + name;
            names.insert(entry);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            for (const std::string& line : entry) word(line);
            entry = {std::string("#") + name};
            names.insert(entry.front());
        }
    });
    return words;
}

// The names in the texts, each once, in the order first seen.
inline std::vector<std::string> NamesIn(const std::vector<std::string>& texts) {
    std::vector<std::string> names;
    for (const std::string& t : texts)
        for (std::size_t at = t.find('#'); at != std::string::npos; at = t.find('#', at + 1)) {
            std::size_t end = at + 1;
            while (end < t.size() && std::isalpha(static_cast<unsigned char>(t[end]))) ++end;
            if (std::find(names.begin(), names.end(), t.substr(at, end - at)) == names.end())
                names.push_back(t.substr(at, end - at));
        }
    return names;
}
