/*
 * Keeps the running edition as a pointer to a record, the full game's standing in until SetEdition
 * stores another and hands its rules, dialog words and platform words to the layers below.
 */
#include "screens/edition.h"

#include "platform/cp866.h"
#include "toolkit/window.h"

namespace {

TEdition MakeFullEdition() {
    return TEdition{
        .Rules = FullEditionRules(),
        .Dialogs = FullDialogWords(),
        .Platform = gr::FullPlatformWords(),
        .Start = {},
        .Turn = {},
        .Summary = {},
        .LotTable = {},
        .Date = {},
        .Status = {},
        .Exchange = {},
        .Bank = {},
        .Depot = {},
        .Trip = {},
        .City = {},
        .Agency = {},
        .Office = {},
        .Saves = {},
        .Street = {},
        .Guide = {},
        .Recording = {},
        .LanguageSizes = {{"EN", EnglishSizes()}},
        .LanguageFolder = "",
    };
}

const TEdition* gEdition = nullptr;

}  // namespace

const TEdition& FullEdition() {
    // Built on the first call and kept, so a stored reference stays good while the program runs.
    static const TEdition full = MakeFullEdition();
    return full;
}

// Falling back to the full record hands nothing down; SetEdition does that.
const TEdition& Edition() { return gEdition ? *gEdition : FullEdition(); }

void SetEdition(const TEdition& e) {
    gEdition = &e;
    SetEditionRules(e.Rules);
    SetDialogWords(e.Dialogs);
    gr::SetPlatformWords(e.Platform);
}
