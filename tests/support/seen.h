#pragma once
// What the player saw, read from the record of texts drawn and windows opened
// and closed (platform/trace.h): a run of the game carries it (RunResult), an
// in-process test reads it from the platform:
//
//     Seen s{gr::testing::Trace()};
//     EXPECT_TRUE(s.Saw("Поздравляем Вас, Иван"));   // UTF-8
//     EXPECT_EQ(s.Windows().front(), "open Информация");

#include <ostream>
#include <string>
#include <vector>

#include "platform/trace.h"

struct Seen {
    std::vector<gr::TraceEntry> trace;

    // Some text drawn contains utf8.
    bool Saw(const std::string& utf8) const;
    // The texts drawn, in order.
    std::vector<std::string> Texts() const;
    // The texts drawn that contain utf8, in order.
    std::vector<std::string> Texts(const std::string& utf8) const;
    // The texts drawn while the topmost open window had that title (the
    // main window's texts while no other window stands over it), in order.
    std::vector<std::string> TextsIn(const std::string& title) const;
    // "open <title>" and "close <title>", in order.
    std::vector<std::string> Windows() const;
    // The texts drawn and the windows' entries that hold a Cyrillic letter,
    // in order: none in a game played in another language.
    std::vector<std::string> Cyrillic() const;
};

namespace gr {
// Entries in test messages, as the file has them.
inline void PrintTo(const TraceEntry& e, std::ostream* os) { *os << e.Line(); }
}  // namespace gr

// Reads a /TRACE file; lines that are no entry are skipped.
std::vector<gr::TraceEntry> ReadTrace(const std::string& path);
