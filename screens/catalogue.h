#pragma once
// The game's texts in another language: every text of an edition's record
// under a stable name, and a language's catalogue (gettext's compiled form,
// a .mo file that msgfmt makes of po/<language>.po) put over them.
//
// A text's name is its table's and its entry's, "Exchange.Title"; the demo's
// own wording of an entry is "Demo.Exchange.Title"; a country's words are
// "CityName.Пенза", "Month.январь", "Goods.Зерно"; the guide's paragraphs
// "Guide.3.2" (the third section's second paragraph, "Guide.3.Title" its
// title). The catalogue's key is that name with the Russian text (gettext's
// msgctxt and msgid), so that a text changed since it was translated keeps
// its Russian until the translation is made again.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TEdition;

// A text of the record: a text entry, or the lines of one (a window's text,
// one message in the catalogue with its lines parted by "\n"); a text with a
// plural is the form for one, `plural` the form for other counts.
struct TextSlot {
    std::string context;
    std::string* text = nullptr;
    std::vector<std::string>* lines = nullptr;
    std::string* plural = nullptr;
};

// Every text of the record that holds a letter, in the tables' order: the
// toolkit's dialogs', the rules' (the key list, the cities, the months) and
// the screens' tables. Entries of spaces or signs alone are no one's to
// translate and are left out.
std::vector<TextSlot> EditionTexts(TEdition& e);

// True when a text of the record is in the code page (a window's), false
// when it is UTF-8 (the terminal's messages, the key list, the guide): a
// text whose bytes read as UTF-8 of letters, signs and frames is UTF-8.
bool InCodePage(const std::string& s);
// A text of the record in UTF-8, and a UTF-8 text in the encoding of the
// record's text `like`.
std::string Utf8Of(const std::string& s);
std::string LikeEntry(const std::string& utf8, const std::string& like);

// Every size of the record's tables under its name ("Bank.HelpWidth").
std::vector<std::pair<std::string, int*>> EditionSizes(TEdition& e);

// Puts the sizes the language changes (the record's LanguageSizes) over the
// record; false when one of them names no size of the record.
bool UseSizes(TEdition& e, const std::string& language);

// A slot's text as a message (UTF-8, the lines of a LINES entry joined by
// "\n"), and its plural's.
std::string SlotMessage(const TextSlot& slot);

class Catalogue {
public:
    // The catalogue of a .mo file's bytes, none when they are not one.
    static std::optional<Catalogue> FromMo(std::string_view bytes);

    // The translation of msgid under context, its plural forms in the
    // catalogue's order; none when the catalogue has none.
    const std::vector<std::string>* Find(const std::string& context, const std::string& msgid) const;

    // Every message: context, msgid and the forms.
    struct Message {
        std::string context, msgid;
        std::vector<std::string> forms;
    };
    std::vector<Message> Messages() const;

private:
    std::unordered_map<std::string, std::vector<std::string>> map_;  // "context\4msgid"
};

// Puts the catalogue's translations over the record's texts (the demo's own
// names first), the goods' names into its rules. A text translated as
// "<nothing>" becomes empty.
void Translate(TEdition& e, const Catalogue& c);

// Chooses the language of the run, as /L= names it, before anything is shown:
// "EN" puts EN\torvel.mo over the running edition's record and takes the
// pictures with words and the sponsor's address from the folder EN; "RU" or
// "" keeps the Russian the record is written in. False for a language the
// game does not have or whose catalogue cannot be read: the run stays Russian.
bool UseLanguage(const std::string& key);
