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

#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/cp866.h"
#include "tests/support/seen.h"

// Each text becomes "#Name" and each list of lines the one line "#Name";
// the sizes stay. The words replaced come back (CP866), blank lines left out.
template <typename Table>
std::vector<std::string> NameTheTexts(Table& table) {
    std::vector<std::string> words;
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
    return words;
}

// The names ("#Name") in the texts drawn, each once, in the order first drawn.
inline std::vector<std::string> NamesDrawn(const Seen& seen) {
    std::vector<std::string> names;
    for (const std::string& t : seen.Texts())
        for (std::size_t at = t.find('#'); at != std::string::npos; at = t.find('#', at + 1)) {
            std::size_t end = at + 1;
            while (end < t.size() && std::isalpha(static_cast<unsigned char>(t[end]))) ++end;
            const std::string name = t.substr(at, end - at);
            bool known = false;
            for (const std::string& n : names) known = known || n == name;
            if (!known) names.push_back(name);
        }
    return names;
}

// Those of the words (CP866) that some text drawn contains, in UTF-8.
inline std::vector<std::string> WordsDrawn(const Seen& seen, const std::vector<std::string>& words) {
    std::vector<std::string> drawn;
    for (const std::string& w : words)
        if (seen.Saw(cp866::Cp866ToUtf8(w))) drawn.push_back(cp866::Cp866ToUtf8(w));
    return drawn;
}
