// A language's catalogue over an edition's record: a small catalogue made by
// msgfmt, as the build makes the game's, put over the full game's and the
// demo's records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "demo/edition.h"
#include "platform/cp866.h"
#include "screens/catalogue.h"
#include "screens/edition.h"
#include "screens/guide.h"
#include "tests/support/scratch.h"

namespace {

// The catalogue's bytes: the entries given, in a PO file compiled by msgfmt.
std::string Compiled(const std::string& entries) {
    const std::filesystem::path dir = FreshScratchDir("catalogue");
    std::ofstream(dir / "t.po") << "msgid \"\"\nmsgstr \"\"\n"
                                   "\"Project-Id-Version: test\\n\"\n"
                                   "\"PO-Revision-Date: 2027-01-04 00:00+0000\\n\"\n"
                                   "\"Last-Translator: test\\n\"\n"
                                   "\"Language-Team: test\\n\"\n"
                                   "\"Language: en\\n\"\n"
                                   "\"MIME-Version: 1.0\\n\"\n"
                                   "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                   "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                                   "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n"
                                << entries;
    const std::string cmd = "msgfmt --check -o '" + (dir / "t.mo").string() + "' '" + (dir / "t.po").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "t.mo", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const char* const kEntries = R"(msgctxt "Exchange.Title"
msgid "Биржа"
msgstr "Exchange"

msgctxt "Exchange.NoOffers"
msgid "a Russian text that has changed since"
msgstr "Stale"

msgctxt "Turn.Crime"
msgid ""
" \n"
"       Ваши коммерческие успехи привлекли\n"
"        внимание криминальных элементов."
msgstr ""
" \n"
"  Your success in business has drawn\n"
"  the attention of the criminal\n"
"  underworld."

msgctxt "Turn.WeeksLeft"
msgid " неделю"
msgid_plural " недели"
msgstr[0] " week"
msgstr[1] " weeks"

msgctxt "Bank.NoCredit"
msgid "Вы не пользуетесь кредитом.."
msgstr "You have no credit"

msgctxt "Demo.Bank.NoCredit"
msgid "Вы не пользуетесь кредитом."
msgstr "You have no credit."

msgctxt "Goods.Зерно"
msgid "Зерно"
msgstr "Grain"

msgctxt "Guide.1.Title"
msgid "Цель игры"
msgstr "The aim of the game"

msgctxt "Demo.Guide.7.Title"
msgid "Банк: кредит"
msgstr "The bank: credit"
)";

}  // namespace

TEST(Catalogue, ATranslationReplacesItsTextOnlyWhileItsRussianIsTheSame) {
    const std::optional<Catalogue> c = Catalogue::FromMo(Compiled(kEntries));
    ASSERT_TRUE(c);
    TEdition full = FullEdition();
    const std::string noOffers = full.Exchange.NoOffers;
    Translate(full, *c);
    EXPECT_EQ(full.Exchange.Title, "Exchange");
    EXPECT_EQ(full.Exchange.NoOffers, noOffers);  // the stale translation is not used
    // A window's lines: as many as the translation has.
    EXPECT_EQ(full.Turn.Crime, (std::vector<std::string>{" ", "  Your success in business has drawn",
                                                         "  the attention of the criminal", "  underworld."}));
    EXPECT_EQ(full.Turn.OneWeekLeft, " week");
    EXPECT_EQ(full.Turn.WeeksLeft, " weeks");
    EXPECT_EQ(full.Bank.NoCredit, "You have no credit");
    EXPECT_EQ(full.Rules.GoodsNames.at("Зерно"_cp), "Grain");
    EXPECT_EQ(GuideSections(full.Guide)[0].title, "The aim of the game");
    EXPECT_EQ(GuideSections(full.Guide)[6].title, GuideSections(FullEdition().Guide)[6].title);

    // The demo's own wording has its own translation.
    TEdition demo = demo::Edition();
    Translate(demo, *c);
    EXPECT_EQ(demo.Bank.NoCredit, "You have no credit.");
    EXPECT_EQ(demo.Exchange.Title, "Exchange");
    EXPECT_EQ(GuideSections(demo.Guide)[6].title, "The bank: credit");
}

TEST(Catalogue, BytesThatAreNoCatalogueAreRefused) {
    const std::string good = Compiled(kEntries);
    EXPECT_TRUE(Catalogue::FromMo(good));
    for (const std::string& bad :
         {std::string(), std::string("not a catalogue at all, but long enough"), good.substr(0, good.size() / 2)})
        EXPECT_FALSE(Catalogue::FromMo(bad)) << bad.size();
}

// Every text of the full game's and the demo's records is either Russian in
// the code page or, for the terminal and the guide, in UTF-8, and turns back
// into itself from the catalogue's UTF-8.
TEST(Catalogue, EveryTextReadsBackFromItsMessage) {
    for (TEdition e : {FullEdition(), demo::Edition()})
        for (const TextSlot& s : EditionTexts(e)) {
            SCOPED_TRACE(s.context);
            if (s.text) {
                EXPECT_EQ(LikeEntry(SlotMessage(s), *s.text), *s.text);
            }
        }
}

// A size a language changes names a size of the record, in the full game and
// in the demo; put over the record, it stands there.
TEST(Catalogue, TheSizesALanguageChangesAreSizesOfTheRecord) {
    for (TEdition e : {FullEdition(), demo::Edition()}) {
        for (const auto& [language, sizes] : e.LanguageSizes) {
            SCOPED_TRACE(language);
            TEdition sized = e;
            EXPECT_TRUE(UseSizes(sized, language));
            for (const auto& [name, size] : EditionSizes(sized))
                if (sizes.count(name)) {
                    EXPECT_EQ(*size, sizes.at(name)) << name;
                }
        }
        TEdition wrong = e;
        wrong.LanguageSizes["EN"]["Bank.NoSuchWidth"] = 1;
        EXPECT_FALSE(UseSizes(wrong, "EN"));
        wrong = e;
        wrong.LanguageSizes["EN"]["Bank.HelpWidth"] = 521;
        EXPECT_TRUE(UseSizes(wrong, "EN"));
        EXPECT_EQ(wrong.Bank.HelpWidth, 521);
    }
}
