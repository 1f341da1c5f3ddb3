// Telling an earlier output by its content, the only file /TRACE or /REC may
// replace: whatever else a file holds, it is not theirs to empty.
#include <gtest/gtest.h>

#include <string>

#include "platform/internal.h"

namespace {

using gr::detail::IsOutputOf;
using gr::detail::OutputKind;

// Each row's bytes go to IsOutputOf once per kind. A complete record has four or five numbers, so
// three or six refuse the file. Only a last line without its newline may stop short: "320 175 51"
// passes, "1 2 3" with a newline does not.
TEST(Outputs, AnEarlierOutputIsKnownByItsContent) {
    const std::string header = gr::detail::kRecordingHeader;
    const struct {
        const char* what;
        // A std::string built with an explicit length keeps the two zero bytes that end the
        // picture's row.
        std::string bytes;
        // A false whole means the bytes are only the file's beginning, which may split a
        // character: that row ends in \xD0, the first half of a two-byte UTF-8 letter.
        bool whole, trace, recording;
    } cases[] = {
        {"empty", "", true, true, true},
        {"a trace", "open Окно\ntext 1 2 0 Ёж\nclose Окно\n", true, true, false},
        {"a trace cut in its last line", "open Окно\ntext 1 2", true, true, false},
        {"a trace cut in its first word", "open Окно\nte", true, true, false},
        {"the start of a longer trace", "open Окно\ntext 1 2 0 Ё\xD0", false, true, false},
        {"a note", "hello", true, false, false},
        {"a note after a trace's line", "open Окно\nhello\n", true, false, false},
        {"a blank line in a trace", "open Окно\n\nclose Окно\n", true, false, false},
        {"a recording", header + " /R=3\n320 175 513 0\n320 175 768 15 7181\n", true, false, true},
        {"a recording cut in a record", header + " /R=3\n320 175 51", true, false, true},
        {"a recording cut in its header", header.substr(0, 9), true, false, true},
        {"a record of six numbers", header + "\n1 2 3 4 5 6\n", true, false, false},
        {"a record of three", header + "\n1 2 3\n", true, false, false},
        {"a script of /PLAY", "X Y Event Pause Key\n320 175 513 0\n", true, false, false},
        {"the build's DEMO.REC", "Torvel demo /R=1 (X Y Event Pause)\n320 175 513 4000\n", true, false, false},
        {"a picture", std::string("\x0A\x05\x01\x01\0\0", 6), true, false, false},
    };
    // Asking both kinds shows that one kind's output is refused as the other's; only the empty
    // file suits both.
    for (const auto& c : cases) {
        EXPECT_EQ(IsOutputOf(OutputKind::Trace, c.bytes, c.whole), c.trace) << c.what;
        EXPECT_EQ(IsOutputOf(OutputKind::Recording, c.bytes, c.whole), c.recording) << c.what;
    }
}

}  // namespace
