#pragma once
// The fixture of a words test: one table of the full edition with its texts
// named (tests/support/table_words.h), on the headless screen.
#include <string>
#include <vector>

#include "screens/edition.h"
#include "tests/screens/headless_screen.h"
#include "tests/support/table_words.h"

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
        words_ = NameTheTexts(named_.*Table);
        SetEdition(named_);
    }
    void TearDown() override {
        SetEdition(FullEdition());
        HeadlessScreen::TearDown();
    }
    TEdition named_;
    std::vector<std::string> words_;  // CP866
};
