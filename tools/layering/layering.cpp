// Checks that the game's folders include only downwards:
//     platform < toolkit < market < core < screens < demo
// A file may include its own folder and the folders below it; SDL is included
// only in platform/. Within screens/ no two files include each other, not even
// by way of others (a header and its .cpp count as one file). A header a layer
// keeps to itself (the window manager's stack) is included only in its own
// folder. No file asks whether it is compiled for the browser: the platform's
// files that differ are each build's own (cmake/layers.cmake). Prints every
// include that breaks the order, every such circle and question, and exits 1
// when there is one.
//
//     layering SOURCE_DIR
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The layers from the bottom up, as the build lists them.
std::vector<std::string> Layers() {
    std::vector<std::string> layers;
    std::string order = TORV_LAYER_ORDER;
    for (std::size_t at = 0; at <= order.size();) {
        const std::size_t comma = std::min(order.find(',', at), order.size());
        layers.push_back(order.substr(at, comma - at));
        at = comma + 1;
    }
    return layers;
}
const std::vector<std::string> kLayers = Layers();

int Rank(const std::string& folder) {
    auto it = std::find(kLayers.begin(), kLayers.end(), folder);
    return it == kLayers.end() ? -1 : int(it - kLayers.begin());
}

// The included name of an #include line ("core/state.h" or <SDL.h>), with the
// bracket that opened it; false for other lines.
bool IncludedName(const std::string& line, std::string& name, char& open) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
    open = line[i];
    const char close = open == '"' ? '"' : '>';
    std::size_t end = line.find(close, i + 1);
    if (end == std::string::npos) return false;
    name = line.substr(i + 1, end - i - 1);
    return true;
}

bool IsSdl(const std::string& name) { return name.rfind("SDL", 0) == 0 || name.rfind("SDL2/", 0) == 0; }

// Whether the line is a preprocessor condition on emscripten's compiler
// (#ifdef __EMSCRIPTEN__, #if defined(EMSCRIPTEN), ...).
bool AsksForBrowser(const std::string& line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || (line.compare(i, 2, "if") != 0 && line.compare(i, 4, "elif") != 0)) return false;
    return line.find("EMSCRIPTEN", i) != std::string::npos;
}

// The folders whose files must not include one another in a circle.
const std::set<std::string> kNoCircles = {"screens"};

// The headers a layer keeps to itself: the window manager's stack of window
// records and the calls on its top window, which the screens never see.
const std::set<std::string> kOwnHeaders = {"toolkit/window_stack.h"};

// A file's name without its extension ("screens/street"): a header and its
// .cpp are one file here.
std::string Unit(const std::string& path) { return path.substr(0, path.rfind('.')); }

// Every circle of includes among the files of the graph, each printed once
// as its first file found, the files it goes through, and that file again;
// returns their number.
int PrintCircles(const std::map<std::string, std::set<std::string>>& graph) {
    enum class Mark { New, Open, Done };
    std::map<std::string, Mark> mark;
    std::vector<std::string> path;
    int circles = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& u) {
        mark[u] = Mark::Open;
        path.push_back(u);
        auto it = graph.find(u);
        if (it != graph.end()) {
            for (const std::string& v : it->second) {
                if (mark[v] == Mark::Open) {
                    std::string line;
                    for (auto p = std::find(path.begin(), path.end(), v); p != path.end(); ++p) line += *p + " -> ";
                    std::printf("%s%s: files that include one another\n", line.c_str(), v.c_str());
                    ++circles;
                } else if (mark[v] == Mark::New) {
                    visit(v);
                }
            }
        }
        path.pop_back();
        mark[u] = Mark::Done;
    };
    for (const auto& [u, to] : graph)
        if (mark[u] == Mark::New) visit(u);
    return circles;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layering SOURCE_DIR\n");
        return 2;
    }
    const fs::path root = argv[1];
    int faults = 0, files = 0, branches = 0;
    std::map<std::string, std::set<std::string>> sameFolder;
    for (const std::string& folder : kLayers) {
        const fs::path dir = root / folder;
        if (!fs::is_directory(dir)) continue;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            std::ifstream in(e.path());
            std::string line, name;
            char open = 0;
            for (int n = 1; std::getline(in, line); ++n) {
                const std::string where = fs::relative(e.path(), root).string() + ":" + std::to_string(n);
                if (AsksForBrowser(line)) {
                    std::printf("%s: a branch for the browser's build: %s\n", where.c_str(), line.c_str());
                    ++branches;
                    continue;
                }
                if (!IncludedName(line, name, open)) continue;
                if (IsSdl(name) && folder != "platform") {
                    std::printf("%s: SDL outside platform/: %s\n", where.c_str(), name.c_str());
                    ++faults;
                    continue;
                }
                if (open != '"') continue;
                const std::size_t slash = name.find('/');
                if (slash == std::string::npos) {
                    std::printf("%s: include without its folder: %s\n", where.c_str(), name.c_str());
                    ++faults;
                    continue;
                }
                const std::string target = name.substr(0, slash);
                const int to = Rank(target);
                if (to < 0) {
                    std::printf("%s: include outside the game's folders: %s\n", where.c_str(), name.c_str());
                    ++faults;
                } else if (to > Rank(folder)) {
                    std::printf("%s: %s/ includes upwards: %s\n", where.c_str(), folder.c_str(), name.c_str());
                    ++faults;
                } else if (kOwnHeaders.count(name) != 0 && target != folder) {
                    std::printf("%s: %s is %s/'s own\n", where.c_str(), name.c_str(), target.c_str());
                    ++faults;
                } else if (target == folder && kNoCircles.count(folder) != 0) {
                    const std::string from = Unit(fs::relative(e.path(), root).generic_string());
                    if (Unit(name) != from) sameFolder[from].insert(Unit(name));
                }
            }
        }
    }
    faults += PrintCircles(sameFolder);
    if (files == 0) {
        std::printf("no sources under %s\n", root.string().c_str());
        return 1;
    }
    std::printf("%d files, %d includes against the layer order, %d branches for the browser's build\n", files, faults,
                branches);
    return faults == 0 && branches == 0 ? 0 : 1;
}
