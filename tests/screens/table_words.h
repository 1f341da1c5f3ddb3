#pragma once
// A screen's table of words with every text replaced by "#" and its entry's
// name: a screen played with such a table draws the names of the entries it
// shows, and none of the full game's words, unless one of them came from
// somewhere else than the table.
#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "screens/edition.h"
#include "tests/screens/headless_screen.h"

// Each text of the table becomes "#Name", and so does each line of a list
// (which keeps its length: a screen may pick its lines by number); the sizes
// stay. Returns the table's words as they were (CP866), blank lines left out.
template <typename Table>
std::vector<std::string> NameTexts(Table& table) {
    std::vector<std::string> words;
    table.Visit([&words](const char* name, auto& entry) {
        using T = std::decay_t<decltype(entry)>;
        if constexpr (std::is_same_v<T, std::string>) {
            words.push_back(entry);
            entry = std::string("#") + name;
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            for (std::string& line : entry) {
                if (line.find_first_not_of(' ') != std::string::npos) words.push_back(line);
                line = std::string("#") + name;
            }
        }
    });
    return words;
}

// The "#Name"s in the texts drawn, each once, in the order first drawn.
inline std::vector<std::string> NamesDrawn(const std::vector<std::string>& texts) {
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

// A new game of /R=3 on the headless screen in the full edition but for one
// table of it (&TEdition::Exchange), its texts named; words_ are the full
// game's words of that table.
template <auto Table>
class NamedTable : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        OpenHeadlessGame(3);
        named_ = FullEdition();
        words_ = NameTexts(named_.*Table);
        SetEdition(named_);
    }
    void TearDown() override {
        SetEdition(FullEdition());
        HeadlessScreen::TearDown();
    }
    TEdition named_;
    std::vector<std::string> words_;  // CP866
};
