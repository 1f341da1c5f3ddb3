#pragma once
// The guide's words an edition tells its own way (screens/guide.cpp), the
// full game's: its title, and what an edition adds to the full game's
// paragraphs or puts in their place, "" or empty for nothing. In UTF-8, as
// the whole guide is: the README and the manual page carry it as it stands,
// the help window's pages in the game's code page.

#include <map>
#include <string>

#include "screens/text_table.h"

// clang-format off
#define TORV_GUIDE_TEXTS(TEXT, SIZE, LINES)                                \
    TEXT(Title, "Как играть в \"Торвел\"")                                 \
    TEXT(ExchangeNote, "")   /* after the exchange's paragraphs */         \
    TEXT(DepotDisasters, "") /* in place of the warehouse's last one */    \
    TEXT(BankTitle, "")      /* with Bank: the bank's section */           \
    LINES(Bank)
// clang-format on

TORV_TEXT_TABLE(GuideTable, TORV_GUIDE_TEXTS)

struct GuideTexts : GuideTable {
    // The guide in another language: a title or paragraph of a section under
    // its name and its Russian ("Guide.3.2\4<Russian>", the demo's own
    // "Demo.Guide.3.5\4..."), put over the Russian one that is still the same.
    std::map<std::string, std::string> Translations;
};
