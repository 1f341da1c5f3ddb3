// Writes the guide to the game (screens/guide.h) for the documents beside
// the game:
//     torv_guide --markdown [--catalogue=MO]
//                       the README's sections, to standard output; with a
//                       language's catalogue (EN/torvel.mo) in that language
//     torv_guide --man TEMPLATE OUT --catalogue=MO
//                       the manual page: TEMPLATE with the guide in place of
//                       its line `.\" GUIDE`, and the guide in the
//                       catalogue's language in place of `.\" GUIDE EN`
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "screens/catalogue.h"
#include "screens/edition.h"
#include "screens/guide.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: torv_guide --markdown [--catalogue=MO] | --man TEMPLATE OUT --catalogue=MO\n");
    return 2;
}

// The full game's record with the catalogue's translations over it.
std::optional<TEdition> Translated(const std::string& mo) {
    std::ifstream in(mo, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::optional<Catalogue> c = in ? Catalogue::FromMo(bytes) : std::nullopt;
    if (!c) {
        std::fprintf(stderr, "torv_guide: %s is no catalogue\n", mo.c_str());
        return std::nullopt;
    }
    TEdition e = FullEdition();
    Translate(e, *c);
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    std::string mo;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--catalogue=", 12) == 0)
            mo = argv[i] + 12;
        else
            args.push_back(argv[i]);
    }
    std::optional<TEdition> other;
    if (!mo.empty() && !(other = Translated(mo))) return 1;
    if (args.size() == 1 && args[0] == "--markdown") {
        std::cout << GuideMarkdown((other ? *other : FullEdition()).Guide, 3);
        return 0;
    }
    if (args.size() != 3 || args[0] != "--man" || !other) return Usage();
    std::ifstream in(args[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "torv_guide: cannot read %s\n", args[1].c_str());
        return 1;
    }
    std::ostringstream page;
    std::string line;
    int placed = 0;
    while (std::getline(in, line)) {
        if (line == ".\\\" GUIDE") {
            page << GuideRoff(FullEdition().Guide);
            ++placed;
        } else if (line == ".\\\" GUIDE EN") {
            page << GuideRoff(other->Guide);
            ++placed;
        } else {
            page << line << '\n';
        }
    }
    if (placed != 2) {
        std::fprintf(stderr, "torv_guide: %s has not both lines .\\\" GUIDE and .\\\" GUIDE EN\n", args[1].c_str());
        return 1;
    }
    std::ofstream out(args[2], std::ios::binary);
    out << page.str();
    return out ? 0 : 1;
}
