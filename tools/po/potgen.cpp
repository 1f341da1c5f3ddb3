// Writes the template of the game's catalogues, po/torvel.pot, to standard
// output: every text of the full edition's record, the demo's own wording of
// the entries it says differently, the guide's sections and the goods of the
// built-in model named on the command line, each under its stable name
// (msgctxt) with its Russian text (msgid), in UTF-8.
//     torv_potgen TASK/default.dat > po/torvel.pot
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "demo/edition.h"
#include "market/model.h"
#include "platform/cp866.h"
#include "screens/catalogue.h"
#include "screens/edition.h"
#include "screens/guide.h"

namespace {

// A PO string: quoted, escaped, a line of the file for each line of the text.
std::string Quoted(const std::string& s) {
    std::string out;
    std::string line = "\"";
    // True only when something follows a line break, so "a\nb" opens with an empty string and gets
    // one quoted piece per line, while "a\n" stays a single piece on the keyword's own line.
    const bool several = s.find('\n') != std::string::npos && s.find('\n') + 1 < s.size();
    if (several) out = "\"\"\n";
    for (char c : s) {
        switch (c) {
            case '"': line += "\\\""; break;
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\n':
                // The break is written as an escape inside the piece it ends, then the piece is
                // closed and a new one starts with just its opening quote.
                line += "\\n\"";
                out += line + "\n";
                line = "\"";
                break;
            default: line += c;
        }
    }
    // A lone opening quote means the text ended in a line break and nothing is pending. The empty
    // text is the exception: out is still empty, and a pair of quotes must come out all the same.
    if (line != "\"" || out.empty()) out += line + "\"\n";
    // Add puts its own line break after each string, so the last one is dropped here.
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Gathers the entries in memory, so that main can check for repeated contexts before it prints
// anything.
class Pot {
public:
    void Add(const std::string& context, const std::string& msgid, const std::string& plural = "",
             const std::string& note = "") {
        // A repeated context is reported and marks the run as failed, but the work goes on, so one
        // run names every repeat.
        if (!seen_.insert(context).second) {
            std::fprintf(stderr, "torv_potgen: %s twice\n", context.c_str());
            failed_ = true;
        }
        out_ << "\n";
        // The note goes out as it is, without quoting, so it must be a single line.
        if (!note.empty()) out_ << "#. " << note << "\n";
        out_ << "msgctxt " << Quoted(context) << "\n";
        out_ << "msgid " << Quoted(msgid) << "\n";
        // An empty plural stands for none. Otherwise the entry gets two empty forms, msgstr[0] and
        // msgstr[1].
        if (plural.empty()) {
            out_ << "msgstr \"\"\n";
        } else {
            out_ << "msgid_plural " << Quoted(plural) << "\n";
            out_ << "msgstr[0] \"\"\n";
            out_ << "msgstr[1] \"\"\n";
        }
    }
    void Slot(const std::string& context, const TextSlot& s) {
        const std::string note = s.lines ? "Lines, one a line of the window; a line of a space keeps a gap." : "";
        Add(context, SlotMessage(s), s.plural ? Utf8Of(*s.plural) : "", note);
    }
    std::string Text() const { return out_.str(); }
    bool Failed() const { return failed_; }

private:
    std::ostringstream out_;
    std::set<std::string> seen_;
    bool failed_ = false;
};

// With full null everything is written; otherwise only what differs from the text at the same
// place in full. Numbers count from 1, giving names like Guide.1.Title and Guide.1.2, and matching
// is by position: a section put in early in one guide shifts all later ones against their
// counterparts.
void Guide(Pot& pot, const std::vector<GuideSection>& sections, const std::vector<GuideSection>* full,
           const std::string& prefix) {
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const GuideSection& s = sections[i];
        // Null also for a section past the end of full, which is then written whole.
        const GuideSection* f = full && i < full->size() ? &(*full)[i] : nullptr;
        const std::string name = prefix + "Guide." + std::to_string(i + 1) + ".";
        if (!f || f->title != s.title) pot.Add(name + "Title", s.title);
        for (std::size_t j = 0; j < s.paragraphs.size(); ++j)
            if (!f || j >= f->paragraphs.size() || f->paragraphs[j] != s.paragraphs[j])
                pot.Add(name + std::to_string(j + 1), s.paragraphs[j], "",
                        j == 0 && !f ? "The guide: the help window's pages, the README and the manual page." : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: torv_potgen MODELFILE > torvel.pot\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream model;
    model << in.rdbuf();
    const ModelText goods = ParseModel(model.str());
    // A file that did not open is parsed as empty text, and the stream's state is what refuses it
    // here.
    if (!in || !goods.ok) {
        std::fprintf(stderr, "torv_potgen: %s is no model\n", argv[1]);
        return 1;
    }

    Pot pot;
    TEdition full = FullEdition();
    TEdition demo = demo::Edition();
    const std::vector<TextSlot> fullSlots = EditionTexts(full);
    const std::vector<TextSlot> demoSlots = EditionTexts(demo);
    for (const TextSlot& s : fullSlots) pot.Slot(s.context, s);
    for (const TextSlot& s : demoSlots) {
        const TextSlot* f = nullptr;
        for (const TextSlot& candidate : fullSlots)
            if (candidate.context == s.context) f = &candidate;
        // The test for a missing counterpart comes first, since the others read through f.
        if (!f || SlotMessage(s) != SlotMessage(*f) || (s.plural && Utf8Of(*s.plural) != Utf8Of(*f->plural)))
            pot.Slot("Demo." + s.context, s);
    }
    for (const TLotInt& kind : goods.kinds) {
        // The converted name serves as both context and msgid, so two kinds of one name would fail
        // the run as a repeat.
        const std::string name = cp866::Cp866ToUtf8(kind.Name);
        pot.Add("Goods." + name, name, "", "A kind of goods of the built-in model: at most 12 characters.");
    }
    const std::vector<GuideSection> fullGuide = GuideSections(full.Guide);
    Guide(pot, fullGuide, nullptr, "");
    Guide(pot, GuideSections(demo.Guide), &fullGuide, "Demo.");
    // Checked before the first output, so a failed run prints no template.
    if (pot.Failed()) return 1;

    // The entry with the empty msgid is the PO header and has to come first. Each entry of Pot
    // begins with a blank line, which parts it from the header.
    std::cout << "# The texts of the game Torvel, for its translations.\n"
                 "# Made by torv_potgen from the game's text tables: never edit it by hand.\n"
                 "msgid \"\"\n"
                 "msgstr \"\"\n"
                 "\"Project-Id-Version: torvel\\n\"\n"
                 "\"Language: \\n\"\n"
                 "\"MIME-Version: 1.0\\n\"\n"
                 "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                 "\"Content-Transfer-Encoding: 8bit\\n\"\n"
                 "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n"
              << pot.Text();
    return 0;
}
