/*
 * Gathers pointers to the translatable texts and the sizes of an edition's record, reads a gettext
 * .mo file and writes its translations through those pointers. Collect walks the record and
 * Collector turns entries into slots named like "Bank.Title"; EditionTexts and EditionSizes are
 * two results of that same walk. Translate looks a slot up by its name and its present text, so it
 * has to run on a record still in Russian. UseLanguage joins the steps: read, parse, copy the
 * record, translate the copy, set its sizes, then make it the running one.
 */
#include "screens/catalogue.h"

#include <cstdint>
#include <cstring>

#include "platform/cp866.h"
#include "platform/files.h"
#include "platform/pictures.h"
#include "screens/edition.h"

namespace {

// A catalogue of every text of the game takes some hundred kilobytes.
constexpr std::size_t kMaxCatalogueBytes = 4 << 20;

// A letter is Latin A to Z or Cyrillic U+0400 to U+045F, so "." has none. The loop has no step of
// its own because DecodeUtf8 moves i on.
bool HasLetter(const std::string& s) {
    const std::string utf8 = Utf8Of(s);
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = cp866::DecodeUtf8(utf8, i);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x0400 && c <= 0x045F)) return true;
    }
    return false;
}

bool HasLetter(const std::vector<std::string>& lines) {
    for (const std::string& l : lines)
        if (HasLetter(l)) return true;
    return false;
}

// The entries whose count chooses between two of them: the form for one
// and the form for others, one message with a plural.
struct PluralPair {
    const char* table;
    const char* one;
    const char* other;
};
// The entry for one has to be visited before the other in its table: Collector remembers its
// address and puts it in a slot only when it meets the other.
constexpr PluralPair kPlurals[] = {
    {"Turn", "OneWeekLeft", "WeeksLeft"},  // "... истекает через 3 недели"
};

// Carries state through a walk: table_ names the table being visited, one_ the singular text
// waiting for its plural. The slots point into the record, so they hold only while it stays in
// place.
class Collector {
public:
    explicit Collector(std::vector<TextSlot>& slots) : slots_(slots) {}
    Collector(std::vector<TextSlot>& slots, std::vector<std::pair<std::string, int*>>& sizes)
        : slots_(slots), sizes_(&sizes) {}

    template <typename T>
    void Table(const char* name, T& t) {
        table_ = name;
        t.Visit([&](const char* entry, auto& value) { Entry(entry, value); });
    }

    void Entry(const char* entry, std::string& s) {
        // The guide's pieces an edition adds are translated as the paragraphs they make.
        if (table_ == "Guide" && entry != std::string_view("Title")) return;
        for (const PluralPair& p : kPlurals) {
            if (table_ != p.table) continue;
            if (entry == std::string_view(p.one)) one_ = &s;
            if (entry == std::string_view(p.other)) {
                // For example, Turn.OneWeekLeft only fills one_, and Turn.WeeksLeft then makes the
                // one slot for both. Its context is the plural entry's name, "Turn.WeeksLeft",
                // while its msgid is the words of the form for one.
                slots_.push_back({.context = table_ + "." + entry, .text = one_, .plural = &s});
                return;
            }
            if (entry == std::string_view(p.one)) return;
        }
        if (HasLetter(s)) slots_.push_back({.context = table_ + "." + entry, .text = &s});
    }
    void Entry(const char* entry, std::vector<std::string>& lines) {
        if (table_ == "Guide") return;
        if (HasLetter(lines)) slots_.push_back({.context = table_ + "." + entry, .lines = &lines});
    }
    void Entry(const char* entry, int& size) {
        if (sizes_) sizes_->emplace_back(table_ + "." + entry, &size);
    }

    template <std::size_t N>
    void Names(const char* kind, std::array<std::string, N>& names) {
        // The name is itself part of the context, "CityName.Пенза", so these contexts change once
        // the record is translated. There is no letter test here: each name gets a slot.
        for (std::string& n : names) slots_.push_back({.context = std::string(kind) + "." + Utf8Of(n), .text = &n});
    }

private:
    std::vector<TextSlot>& slots_;
    std::vector<std::pair<std::string, int*>>* sizes_ = nullptr;
    std::string table_;
    std::string* one_ = nullptr;
};

// A translation that says nothing where the Russian says a word (English has
// no word after a date's year, " года"); gettext reads an empty translation
// as none, so the catalogue writes this in its place.
constexpr std::string_view kNothing = "<nothing>";

// The caller has to know that four bytes stand at `at`. They are read in the machine's byte order
// and turned round for a file of the other order: 0xde120495 becomes 0x950412de.
uint32_t Word(std::string_view b, std::size_t at, bool swapped) {
    uint32_t w = 0;
    std::memcpy(&w, b.data() + at, 4);
    if (swapped) w = (w >> 24) | ((w >> 8) & 0xFF00u) | ((w << 8) & 0xFF0000u) | (w << 24);
    return w;
}

// Gives at least one part: "" gives one empty string, and "a||b" parted at '|' gives "a", "" and
// "b". Empty parts are kept, so blank lines and the numbering of plural forms survive.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = s.find(sep, from);
        parts.emplace_back(s.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

}  // namespace

namespace {

void Collect(TEdition& e, Collector& c, std::vector<TextSlot>& slots) {
    slots.push_back({.context = "Dialogs.NumberEntryTitle", .text = &e.Dialogs.NumberEntryTitle});
    slots.push_back({.context = "Dialogs.TextEntryTitle", .text = &e.Dialogs.TextEntryTitle});
    slots.push_back({.context = "Dialogs.MessageTitle", .text = &e.Dialogs.MessageTitle});
    slots.push_back({.context = "Dialogs.QuestionTitle", .text = &e.Dialogs.QuestionTitle});
    slots.push_back({.context = "Dialogs.Yes", .text = &e.Dialogs.Yes});
    slots.push_back({.context = "Dialogs.No", .text = &e.Dialogs.No});
    slots.push_back({.context = "Dialogs.HelpTitle", .text = &e.Dialogs.HelpTitle});
    e.Platform.Visit([&](const char* name, std::string& text) {
        slots.push_back({.context = std::string("Platform.") + name, .text = &text});
    });
    slots.push_back({.context = "Rules.KeyList", .lines = &e.Rules.KeyList});
    c.Names("CityName", e.Rules.CityNames);
    slots.push_back({.context = "Rules.CreditRepaid", .text = &e.Rules.CreditRepaid});
    slots.push_back({.context = "Rules.CreditToPayHead", .text = &e.Rules.CreditToPayHead});
    slots.push_back({.context = "Rules.CreditToPayTail", .text = &e.Rules.CreditToPayTail});
    c.Names("Month", e.Rules.MonthNames);
    c.Table("Start", e.Start);
    c.Table("Turn", e.Turn);
    c.Table("Summary", e.Summary);
    c.Table("LotTable", e.LotTable);
    c.Table("Date", e.Date);
    c.Table("Status", e.Status);
    c.Table("Exchange", e.Exchange);
    c.Table("Bank", e.Bank);
    c.Table("Depot", e.Depot);
    c.Table("Trip", e.Trip);
    c.Table("City", e.City);
    c.Table("Agency", e.Agency);
    c.Table("Office", e.Office);
    c.Table("Saves", e.Saves);
    c.Table("Street", e.Street);
    c.Table("Guide", e.Guide);
    c.Table("Recording", e.Recording);
}

}  // namespace

std::vector<TextSlot> EditionTexts(TEdition& e) {
    std::vector<TextSlot> slots;
    Collector c(slots);
    Collect(e, c, slots);
    return slots;
}

std::vector<std::pair<std::string, int*>> EditionSizes(TEdition& e) {
    std::vector<TextSlot> slots;
    std::vector<std::pair<std::string, int*>> sizes;
    Collector c(slots, sizes);
    Collect(e, c, slots);
    return sizes;
}

// A language with no sizes of its own is a success. Sizes that are found are written even when the
// result is false: three wanted and two found leaves used at 2 against 3.
bool UseSizes(TEdition& e, const std::string& language) {
    const auto it = e.LanguageSizes.find(language);
    if (it == e.LanguageSizes.end()) return true;
    const std::map<std::string, int> wanted = it->second;
    std::size_t used = 0;
    for (const auto& [name, size] : EditionSizes(e))
        if (const auto w = wanted.find(name); w != wanted.end()) {
            *size = w->second;
            ++used;
        }
    return used == wanted.size();
}

// ASCII is the same in both encodings and answers false, as does an empty string. One character
// outside the ranges is enough for true, since UTF-8 texts of the record keep within them.
bool InCodePage(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const char32_t c = cp866::DecodeUtf8(s, i);
        const bool ours = c < 0x80 || (c >= 0x00A0 && c <= 0x00FF) || (c >= 0x0400 && c <= 0x045F) ||
                          (c >= 0x2010 && c <= 0x2026) || c == 0x2116 || (c >= 0x2190 && c <= 0x2219) ||
                          (c >= 0x2500 && c <= 0x25A0);
        if (!ours) return true;
    }
    return false;
}

std::string Utf8Of(const std::string& s) { return InCodePage(s) ? cp866::Cp866ToUtf8(s) : s; }

std::string LikeEntry(const std::string& utf8, const std::string& like) {
    return InCodePage(like) ? cp866::Utf8ToCp866(utf8) : utf8;
}

// The result has to equal the catalogue's msgid exactly, or Find gives nothing. Newlines stand
// only between lines: "a" and "b" give "a\nb".
std::string SlotMessage(const TextSlot& slot) {
    if (slot.text) return Utf8Of(*slot.text);
    std::string m;
    for (std::size_t i = 0; i < slot.lines->size(); ++i) m += (i ? "\n" : "") + Utf8Of((*slot.lines)[i]);
    return m;
}

std::optional<Catalogue> Catalogue::FromMo(std::string_view b) {
    if (b.size() < 28) return std::nullopt;
    const uint32_t magic = Word(b, 0, false);
    const bool swapped = magic == 0xde120495u;
    if (!swapped && magic != 0x950412deu) return std::nullopt;
    const uint32_t n = Word(b, 8, swapped), originals = Word(b, 12, swapped), translations = Word(b, 16, swapped);
    auto text = [&](uint32_t table, uint32_t k) -> std::optional<std::string_view> {
        // A table entry is eight bytes, a length and an offset, so entry 3 of a table at 28 starts
        // at 52. The sums are 64-bit because in 32 bits a large offset plus a length could wrap
        // and pass the check.
        const uint64_t at = uint64_t(table) + uint64_t(k) * 8;
        if (at + 8 > b.size()) return std::nullopt;
        const uint32_t length = Word(b, std::size_t(at), swapped), offset = Word(b, std::size_t(at) + 4, swapped);
        if (uint64_t(offset) + length > b.size()) return std::nullopt;
        return b.substr(offset, length);
    };
    Catalogue c;
    // A count too large for the file ends at the first entry that lies outside it, and then no
    // catalogue is returned at all.
    for (uint32_t k = 0; k < n; ++k) {
        const auto original = text(originals, k), translation = text(translations, k);
        if (!original || !translation) return std::nullopt;
        if (original->empty()) continue;  // the header
        // A plural's key is its msgid and msgid_plural parted by a NUL; its forms too.
        const std::string_view key = original->substr(0, original->find('\0'));
        c.map_[std::string(key)] = Split(*translation, '\0');
    }
    return c;
}

const std::vector<std::string>* Catalogue::Find(const std::string& context, const std::string& msgid) const {
    const auto it = map_.find(context + '\4' + msgid);
    return it == map_.end() ? nullptr : &it->second;
}

std::vector<Catalogue::Message> Catalogue::Messages() const {
    std::vector<Message> all;
    for (const auto& [key, forms] : map_) {
        const std::size_t eot = key.find('\4');
        if (eot == std::string::npos) continue;
        all.push_back({key.substr(0, eot), key.substr(eot + 1), forms});
    }
    return all;
}

void Translate(TEdition& e, const Catalogue& c) {
    for (const TextSlot& slot : EditionTexts(e)) {
        const std::string msgid = SlotMessage(slot);
        const std::vector<std::string>* forms = c.Find("Demo." + slot.context, msgid);
        if (!forms) forms = c.Find(slot.context, msgid);
        if (!forms || forms->empty()) continue;
        if (slot.text) {
            const std::string like = *slot.text;
            *slot.text = (*forms)[0] == kNothing ? std::string() : LikeEntry((*forms)[0], like);
            // Each form takes the encoding of the text it replaces. Forms past the second are not
            // used.
            if (slot.plural && forms->size() > 1) *slot.plural = LikeEntry((*forms)[1], *slot.plural);
        } else {
            const std::vector<std::string> lines = Split((*forms)[0], '\n');
            // Settled before the lines are cleared, and over all of them: a line " " alone does
            // not read as code page, so one Russian line decides for the whole window. The
            // translation may have more or fewer lines.
            bool cp = false;
            for (const std::string& l : *slot.lines) cp = cp || InCodePage(l);
            slot.lines->clear();
            for (const std::string& l : lines) slot.lines->push_back(cp ? cp866::Utf8ToCp866(l) : l);
        }
    }
    // Goods and the guide's paragraphs have no slots, so they are taken from the catalogue by the
    // start of their context. An empty first form is passed over and adds no entry.
    for (const Catalogue::Message& m : c.Messages()) {
        if (m.forms.empty() || m.forms[0].empty()) continue;
        if (m.context.rfind("Goods.", 0) == 0)
            e.Rules.GoodsNames[cp866::Utf8ToCp866(m.msgid)] = cp866::Utf8ToCp866(m.forms[0]);
        // The whole key is kept, "Demo." included, so the demo's wording does not overwrite the
        // full game's.
        if (m.context.rfind("Guide.", 0) == 0 || m.context.rfind("Demo.Guide.", 0) == 0)
            e.Guide.Translations[m.context + '\4' + m.msgid] = m.forms[0];
    }
}

bool UseLanguage(const std::string& key) {
    if (key != "EN") return key.empty() || key == "RU";
    std::string bytes;
    // The steps that can return false come before the copy is made, so a failure leaves the
    // running record and the pictures as they were.
    if (dos::ReadDosFile(key + "\\torvel.mo", kMaxCatalogueBytes, bytes) != dos::ReadResult::Read) return false;
    const std::optional<Catalogue> c = Catalogue::FromMo(bytes);
    if (!c) return false;
    // A copy of the running record (not one made afresh: the tables'
    // initialisers stay in the one place that makes the full game's).
    static std::optional<TEdition> translated;
    translated.emplace(Edition());
    Translate(*translated, *c);
    UseSizes(*translated, key);
    translated->LanguageFolder = key;
    SetEdition(*translated);
    pictures::SetFolder(key);
    return true;
}
