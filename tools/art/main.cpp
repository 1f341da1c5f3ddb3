// Draws every picture of the game and writes the sponsor's address file.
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

#include "address.h"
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

}  // namespace

int main(int argc, char** argv) {
    std::string data, out, preview, icon;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--data") data = argv[i + 1];
        else if (a == "--out") out = argv[i + 1];
        else if (a == "--preview") preview = argv[i + 1];
        else if (a == "--icon") icon = argv[i + 1];
    }
    if (data.empty() || out.empty()) {
        std::fprintf(stderr, "usage: torv_artgen --data DIR --out GAMEDIR [--preview DIR] [--icon FILE.png]\n");
        return 2;
    }
    try {
        Kit kit{Font::Load(data + "/font.txt")};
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

        fs::create_directories(out);
        for (const auto& p : all) {
            std::vector<uint8_t> bytes;
            if (EndsWith(p.name, ".pcx")) {
                bytes = EncodePcx(p.pic);
                if (bytes.size() >= 65520) {
                    std::fprintf(stderr, "%s: %zu bytes, too big for one load\n", p.name.c_str(), bytes.size());
                    return 1;
                }
            } else {
                bytes = EncodeBmp(p.pic);
            }
            if (!WriteFile((fs::path(out) / p.name).string(), bytes)) {
                std::fprintf(stderr, "cannot write %s\n", p.name.c_str());
                return 1;
            }
        }
        std::string line = cp866::Utf8ToCp866(kSponsorAddress);
        std::vector<uint8_t> adr;
        for (char ch : line) adr.push_back(uint8_t(~uint8_t(ch)));
        if (!WriteFile((fs::path(out) / "adr.dat").string(), adr)) {
            std::fprintf(stderr, "cannot write adr.dat\n");
            return 1;
        }
        if (!preview.empty()) Preview(preview, all, kit);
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
