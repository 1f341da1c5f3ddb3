// The start as the player meets it, played in process: every word of it
// comes from the start's table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/state.h"
#include "market/agent.h"
#include "platform/cp866.h"
#include "platform/headless.h"
#include "screens/edition.h"
#include "screens/layout.h"
#include "screens/monitor.h"
#include "tests/support/play_script.h"
#include "tests/support/scratch.h"
#include "tests/support/seen.h"
#include "tests/support/table_words.h"
#include "toolkit/toolkit.h"

namespace {

// With each word of the start's table replaced by its name, a new player
// asked for a name and greeted, and the two models that cannot be used, show
// every name and none of the full game's words. The fixed name stays empty
// (a name in it asks for none), and so does the demo's hand-over message;
// the messages printed on the terminal and the weekly turn's lines are left
// out.
class StartWords : public ::testing::Test {
protected:
    void SetUp() override {
        named_ = FullEdition();
        words_ = NameTheTexts(named_.Start, &names_, {"PlayerName", "HandOver", "NoDisplay", "NoMemory"});
        SetEdition(named_);
    }
    void TearDown() override {
        SetEdition(FullEdition());
        ResetToolkit();
    }
    // The start with these arguments and this input, in process; the texts
    // it drew go to shown. False when it ended the program.
    bool Start(const std::vector<std::string>& args, const play::Script& s) {
        ResetToolkit();
        gr::testing::Reset();
        gr::testing::ThrowOnExit(true);
        NewGame();
        s.Play();
        bool started = true;
        try {
            Monitor().Init(args);
        } catch (const gr::testing::ProgramExit&) {
            started = false;
        }
        for (const std::string& t : Seen{gr::testing::Trace()}.Texts()) shown_.push_back(t);
        return started;
    }
    TEdition named_;
    std::set<std::string> names_;
    std::vector<std::string> words_;  // CP866
    std::vector<std::string> shown_;  // UTF-8
};

TEST_F(StartWords, EveryWordComesFromTheTable) {
    namespace fs = std::filesystem;
    const fs::path scratch = FreshScratchDir("start_words");
    std::ofstream(scratch / "bad.dat") << "1.2 600\n1\nЗерно\n1 1 1\n"_cp;  // cut short
    const std::string bad = fs::relative(scratch / "bad.dat", fs::current_path() / "TASK").generic_string();

    play::Script named;
    named.Click(layout::kPastPicture).Type("Иван"_cp).Key(play::kEnter);
    EXPECT_TRUE(Start({"/R=3"}, named));
    EXPECT_EQ(Game().Agent->Name, "Иван"_cp);
    play::Script stopped;
    stopped.Click(layout::kPastPicture).Key(play::kEsc);
    EXPECT_FALSE(Start({"/M=1.dat"}, stopped));
    EXPECT_FALSE(Start({"/M=" + bad}, stopped));

    const std::vector<std::string> seen = NamesIn(shown_);
    EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()), names_);
    for (const std::string& word : words_) {
        const std::string utf8 = cp866::Cp866ToUtf8(word);
        for (const std::string& t : shown_) EXPECT_EQ(t.find(utf8), std::string::npos) << utf8;
    }
}

}  // namespace
