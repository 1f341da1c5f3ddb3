#pragma once
// A screen's table of words with every text replaced by its name, to show
// that the screen takes each word it draws from its table:
//
//     TEdition named = FullEdition();
//     const std::vector<std::string> words = NameTheTexts(named.Depot);
//     SetEdition(named);
//     ... the screen played ...
//     const Seen seen{gr::testing::Trace()};
//     EXPECT_EQ(NamesDrawn(seen), (std::vector<std::string>{"#Title", "#Help"}));
//     EXPECT_EQ(WordsDrawn(seen, words), std::vector<std::string>{});

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/seen.h"

// Each text becomes "#Name", and so does each line of a list (an empty list
// gets one such line), but the entries named in keep; the sizes stay. The words replaced come back
// (CP866), blank ones left out; the names given go into names when asked.
template <typename Table>
std::vector<std::string> NameTheTexts(Table& table, std::set<std::string>* names = nullptr,
                                      const std::set<std::string>& keep = {}) {
    std::vector<std::string> words;
    const auto word = [&words](const std::string& w) {
        if (w.find_first_not_of(' ') != std::string::npos) words.push_back(w);
    };
    table.Visit([&](const char* name, auto& entry) {
        using T = std::decay_t<decltype(entry)>;
        if (keep.count(name) != 0) return;
        if constexpr (std::is_same_v<T, std::string>) {
            word(entry);
            entry = std::string("#") + name;
            if (names) names->insert(entry);
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            // A list keeps its length, as a screen may pick its lines by
            // number; an empty one gets a line, to be seen where it goes.
            for (std::string& line : entry) {
                word(line);
                line = std::string("#") + name;
            }
            if (entry.empty()) entry = {std::string("#") + name};
            if (names) names->insert(std::string("#") + name);
        }
    });
    return words;
}

// The names ("#Name") in the texts, each once, in the order first met.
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

// The names in the texts drawn.
inline std::vector<std::string> NamesDrawn(const Seen& seen) { return NamesIn(seen.Texts()); }

// Those of the words (CP866) that some text drawn contains, in UTF-8.
inline std::vector<std::string> WordsDrawn(const Seen& seen, const std::vector<std::string>& words) {
    std::vector<std::string> drawn;
    for (const std::string& w : words)
        if (seen.Saw(cp866::Cp866ToUtf8(w))) drawn.push_back(cp866::Cp866ToUtf8(w));
    return drawn;
}
