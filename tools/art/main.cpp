// Draws every picture of the game and writes the sponsor's address file, in
// every language: the main set into GAMEDIR, each other language's pictures
// with words (and its address file) into its folder there, GAMEDIR/EN.
//
//   torv_artgen --data DIR --out GAMEDIR [--preview DIR] [--icon FILE.png]
//
// With --icon it writes the desktop icon: the money bag, square, twice its size.
// With --preview it also writes PNG copies, a sheet of all icons, the whole
// street and the street with the buildings' click areas marked.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "art.h"
#include "platform/cp866.h"
#include "writers.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// All icons side by side, four times their size, on a grey sheet.
Canvas IconSheet(const Pictures& icons) {
    const int cell = 37, perRow = 14;
    int rows = int(icons.size() + perRow - 1) / perRow;
    Canvas sheet(perRow * cell + 2, rows * cell + 2, DGREY);
    for (size_t i = 0; i < icons.size(); ++i) {
        int x = 2 + int(i % perRow) * cell, y = 2 + int(i / perRow) * cell;
        sheet.Rect(x - 1, y - 1, 35, 35, LGREY);
        sheet.Blit(icons[i].pic, x, y);
    }
    return sheet;
}

void Preview(const fs::path& dir, const Pictures& all, const Kit& kit) {
    fs::create_directories(dir);
    Pictures icons;
    for (const auto& p : all) {
        bool small = p.pic.W() <= 64;
        WritePng((dir / (p.name + ".png")).string(), p.pic, small ? 4 : 1);
        if (small) icons.push_back(p);
        // Twice the size, in two halves, to look at the details.
        if (!small && p.pic.W() <= 360) {
            WritePng((dir / ("zoom_" + p.name + ".png")).string(), p.pic, 3);
        } else if (!small) {
            int hw = (p.pic.W() / 2 + 7) / 8 * 8;
            WritePng((dir / ("zoom_" + p.name + "_a.png")).string(), p.pic.Crop(0, 0, hw, p.pic.H()), 2);
            WritePng((dir / ("zoom_" + p.name + "_b.png")).string(), p.pic.Crop(hw, 0, p.pic.W() - hw, p.pic.H()), 2);
        }
    }
    WritePng((dir / "sheet_icons.png").string(), IconSheet(icons), 3);
    Canvas pano = StreetPanorama(kit);
    WritePng((dir / "street_all.png").string(), pano, 1);
    // The click areas over the views, to check that every door lies inside.
    for (const auto& h : kHotAreas) {
        int ox = (h.view - 1) * kViewW;
        pano.Frame(ox + h.x0, h.y0, h.x1 - h.x0, h.y1 - h.y0, MAGENTA);
    }
    int n = 0;
    for (const auto& h : kHotAreas) {
        int ox = (h.view - 1) * kViewW;
        Canvas zoom = pano.Crop(ox + h.x0 - 30, 20, h.x1 - h.x0 + 60, kViewH - 20);
        WritePng((dir / ("zoom_hot" + std::to_string(++n) + ".png")).string(), zoom, 3);
    }
    for (int v = 1; v < kViews; ++v) pano.VLine(v * kViewW, 0, kViewH - 1, YELLOW);
    WritePng((dir / "street_hot.png").string(), pano, 1);
    // The join of view 6 and view 1.
    Canvas join(kViewW, kViewH);
    join.Blit(pano.Crop(5 * kViewW + kViewW / 2, 0, kViewW / 2, kViewH), 0, 0);
    join.Blit(pano.Crop(0, 0, kViewW / 2, kViewH), kViewW / 2, 0);
    WritePng((dir / "street_join61.png").string(), join, 1);
}

// The desktop icon: the money bag in the middle of a square of the grey
// of its frame, each pixel drawn as 2 x 2.
bool WriteIcon(const std::string& path, const Pictures& all) {
    for (const auto& p : all)
        if (p.name == "fortune.bmp") {
            const int side = std::max(p.pic.W(), p.pic.H());
            Canvas square(side, side, p.pic.Get(0, 0));
            square.Blit(p.pic, (side - p.pic.W()) / 2, (side - p.pic.H()) / 2);
            return WritePng(path, square, 2, false);
        }
    return false;
}

// Every picture of the game with the words of one language.
Pictures DrawAll(const Kit& kit) {
    Pictures all = StreetViews(kit);
    all.push_back({"comm.pcx", TitleScreen(kit)});
    all.push_back({"rekl.pcx", SponsorAdvert(kit)});
    all.push_back({"final.pcx", ClosingPicture(kit)});
    all.push_back({"end.pcx", Bankruptcy(kit)});
    all.push_back({"omka.pcx", SponsorOffice(kit)});
    all.push_back({"tarh.pcx", BankAdvert(kit)});
    all.push_back({"stock.pcx", ExchangeHall(kit)});
    all.push_back({"bank.pcx", BankHall(kit)});
    all.push_back({"depot.pcx", WarehouseHall(kit)});
    all.push_back({"map.pcx", CountryMap(kit)});
    all.push_back({"town.bmp", TownMarker(kit)});
    for (auto& p : Icons(kit)) all.push_back(std::move(p));
    for (auto& p : SmallPictures(kit)) all.push_back(std::move(p));
    return all;
}

bool SamePicture(const Canvas& a, const Canvas& b) {
    if (a.W() != b.W() || a.H() != b.H()) return false;
    for (int y = 0; y < a.H(); ++y)
        for (int x = 0; x < a.W(); ++x)
            if (a.Get(x, y) != b.Get(x, y)) return false;
    return true;
}

// Writes the pictures and the sponsor's address file into dir; false after
// saying what failed.
bool WriteSet(const fs::path& dir, const Pictures& pictures, const char* address) {
    fs::create_directories(dir);
    for (const auto& p : pictures) {
        std::vector<uint8_t> bytes;
        if (EndsWith(p.name, ".pcx")) {
            bytes = EncodePcx(p.pic);
            if (bytes.size() >= 65520) {
                std::fprintf(stderr, "%s: %zu bytes, too big for one load\n", p.name.c_str(), bytes.size());
                return false;
            }
        } else {
            bytes = EncodeBmp(p.pic);
        }
        if (!WriteFile((dir / p.name).string(), bytes)) {
            std::fprintf(stderr, "cannot write %s\n", (dir / p.name).c_str());
            return false;
        }
    }
    std::string line = cp866::Utf8ToCp866(address);
    std::vector<uint8_t> adr;
    for (char ch : line) adr.push_back(uint8_t(~uint8_t(ch)));
    if (!WriteFile((dir / "adr.dat").string(), adr)) {
        std::fprintf(stderr, "cannot write %s\n", (dir / "adr.dat").c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string data, out, preview, icon;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--data")
            data = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
        else if (a == "--preview")
            preview = argv[i + 1];
        else if (a == "--icon")
            icon = argv[i + 1];
    }
    if (data.empty() || out.empty()) {
        std::fprintf(stderr, "usage: torv_artgen --data DIR --out GAMEDIR [--preview DIR] [--icon FILE.png]\n");
        return 2;
    }
    try {
        const Font font = Font::Load(data + "/font.txt");
        // The main set fills the game directory; another language's folder
        // holds only the pictures whose words differ, the game taking the
        // others from the main set.
        const Kit main{font, *kLanguages[0]};
        const Pictures all = DrawAll(main);
        if (!WriteSet(out, all, main.words.sponsor_address)) return 1;
        if (!preview.empty()) Preview(preview, all, main);
        for (const Words* words : kLanguages) {
            if (words == kLanguages[0]) continue;
            const Kit kit{font, *words};
            Pictures own;
            for (auto& p : DrawAll(kit))
                for (const auto& m : all)
                    if (m.name == p.name) {
                        if (!SamePicture(m.pic, p.pic)) own.push_back(std::move(p));
                        break;
                    }
            if (!WriteSet(fs::path(out) / words->folder, own, words->sponsor_address)) return 1;
            if (!preview.empty()) Preview(fs::path(preview) / words->folder, own, kit);
        }
        if (!icon.empty() && !WriteIcon(icon, all)) {
            std::fprintf(stderr, "cannot write %s\n", icon.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "torv_artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
