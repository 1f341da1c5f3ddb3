#pragma once
// Runs a piece of a test in a forked child process, for what must really end
// the process (exit codes) or must not disturb the test's own state (a window):
//
//     ChildResult r = RunInChild([](const ChildOutput& out) {
//         out("hello\n");           // the child's standard output
//         return 0;                 // its exit code, unless it ends itself
//     });
//     EXPECT_EQ(r.code, 0); EXPECT_EQ(r.out, "hello\n");

#include <functional>
#include <string>

// Writes to the child's standard output.
using ChildOutput = std::function<void(const std::string&)>;

struct ChildResult {
    bool exited = false;   // ended by exit rather than a signal
    int code = -1;         // its exit code when exited
    std::string out, err;  // its standard output and error
};

ChildResult RunInChild(const std::function<int(const ChildOutput&)>& body);
