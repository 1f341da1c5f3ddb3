// The program: the key list, the checks of the display and (where the edition
// asks for it) the memory, then the game.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cmdline.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/process.h"
#include "platform/start.h"
#include "screens/catalogue.h"
#include "screens/monitor.h"
#include "screens/program.h"
#include "screens/session.h"
#include "screens/start_texts.h"

namespace {

// The free memory the game asks for, although its message says 500 Kb.
constexpr uint64_t kFreeMemoryNeeded = 350000;

}  // namespace

int RunProgram(int argc, char** argv) {
    // A save or report past a file size limit fails with the game's message.
    dos::FailWritesPastSizeLimit();
    std::vector<std::string> args = GameArguments(argc, argv);
    // The language first: the key list and the messages of a start refused
    // are told in it too.
    UseLanguage(LanguageKey(args));
    // No output of the run may take a file the game reads or writes.
    gr::ConfigureFromArgs(argc, argv, {RunInputs(ParseCommandLine(args)), GameWrites()});
    if (AsksForKeyList(args)) {
        for (const std::string& line : KeyList()) std::printf("%s\n", line.c_str());
        return 0;
    }
    const StartTexts& t = Session().Texts().Start;
    // No graphics can be opened: our form of a missing EGA adapter.
    if (!gr::DisplayAvailable()) {
        std::printf("%s\n", t.NoDisplay.c_str());
        return 1;
    }
    if (t.CheckFreeMemory && dos::FreeMemory() < kFreeMemoryNeeded) {
        std::printf("%s\n", t.NoMemory.c_str());
        return 1;
    }
    Monitor().Init(args);
    Monitor().RunMon();
    Monitor().Done();
    dos::FlushKeys();
    dos::Exit(0);
}
