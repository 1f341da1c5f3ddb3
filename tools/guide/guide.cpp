// Writes the guide to the game (screens/guide.h) for the documents beside
// the game:
//     torv_guide --markdown          the README's sections, to standard output
//     torv_guide --man TEMPLATE OUT  the manual page: TEMPLATE with the guide
//                                    in place of its line `.\" GUIDE`
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "screens/edition.h"
#include "screens/guide.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: torv_guide --markdown | --man TEMPLATE OUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--markdown") {
        std::cout << GuideMarkdown(FullEdition().Guide, 3);
        return 0;
    }
    if (argc != 4 || std::string(argv[1]) != "--man") return Usage();
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "torv_guide: cannot read %s\n", argv[2]);
        return 1;
    }
    std::ostringstream page;
    std::string line;
    bool placed = false;
    while (std::getline(in, line)) {
        if (line == ".\\\" GUIDE") {
            page << GuideRoff(FullEdition().Guide);
            placed = true;
        } else {
            page << line << '\n';
        }
    }
    if (!placed) {
        std::fprintf(stderr, "torv_guide: %s has no line .\\\" GUIDE\n", argv[2]);
        return 1;
    }
    std::ofstream out(argv[3], std::ios::binary);
    out << page.str();
    return out ? 0 : 1;
}
