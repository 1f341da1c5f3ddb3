#pragma once
// Every picture of the game, drawn from code and the text data beside it.

#include <string>
#include <utility>
#include <vector>

#include "canvas.h"
#include "font.h"
#include "words.h"

namespace art {

// What every picture is drawn with: the lettering face and the words of one language.
struct Kit {
    const Font& font;
    const Words& words;
};

// A named picture; the extension says how it is written (.pcx or .bmp).
struct Picture {
    std::string name;
    Canvas pic;
};
using Pictures = std::vector<Picture>;

// The street: six views of 624 x 200 cut from one panorama that wraps round.
inline constexpr int kViewW = 624, kViewH = 200, kViews = 6;
inline constexpr int kGround = 160;  // first pavement row
struct HotArea {
    int view, x0, y0, x1, y1;  // picture coordinates, right and bottom excluded
};
// The buildings' click areas (screen minus the view's place at (8, 61)).
inline constexpr HotArea kHotAreas[] = {
    {1, 160, 28, 272, 158}, {2, 225, 41, 358, 160}, {3, 372, 54, 482, 158}, {3, 140, 59, 208, 153},
    {4, 242, 54, 342, 158}, {5, 252, 54, 362, 158}, {6, 282, 54, 393, 158},
};
Canvas StreetPanorama(const Kit& k);
Pictures StreetViews(const Kit& k);

// Scenes.
Canvas TitleScreen(const Kit& k);     // comm.pcx
Canvas SponsorAdvert(const Kit& k);   // rekl.pcx
Canvas ClosingPicture(const Kit& k);  // final.pcx
Canvas Bankruptcy(const Kit& k);      // end.pcx
Canvas SponsorOffice(const Kit& k);   // omka.pcx
Canvas BankAdvert(const Kit& k);      // tarh.pcx
Canvas ExchangeHall(const Kit& k);    // stock.pcx
Canvas BankHall(const Kit& k);        // bank.pcx
Canvas WarehouseHall(const Kit& k);   // depot.pcx
Canvas CountryMap(const Kit& k);      // map.pcx
Canvas TownMarker(const Kit& k);      // town.bmp

// Icons of every icon bar, the city emblems and the small pictures.
Pictures Icons(const Kit& k);
Pictures SmallPictures(const Kit& k);

// Where each city sits on the travel map (the game's city table); their
// names are the words' cities, in the same order.
struct City {
    int x, y;
};
inline constexpr City kCities[6] = {{20, 52}, {304, 12}, {133, 183}, {261, 219}, {453, 145}, {585, 94}};
// A city's emblem on a canvas of the given size.
Canvas CityEmblem(const Kit& k, int city, int w, int h);

// Shared drawing helpers.
// A standing person: feet on `ground`, centred on x; about 26 pixels tall.
struct Figure {
    uint8_t coat = NAVY, trousers = DGREY, hat = 255, hair = BLACK;  // hat 255: none
    bool cap = false, skirt = false, briefcase = false, baton = false, arms_up = false;
    Paint skin = Skin();
};
void DrawFigure(Canvas& c, int x, int ground, const Figure& f, int height = 26);
// Big lettering for titles: the face doubled `doublings` times with smoothed
// edges, filled with a top-to-bottom blend of two colours, outlined in black and
// given a solid `depth`-pixel extrusion down-right in `side`. Returns its width.
int Logo(Canvas& c, const Font& f, const char* text, int cx, int y, int doublings, uint8_t top, uint8_t bottom,
         uint8_t side, int depth, int stretchY = 1);
// A wooden crate, w x h, with planks and a stencil mark.
void DrawCrate(Canvas& c, int x, int y, int w, int h);
// A side view of a lorry facing right, its wheels standing on `ground`.
void DrawLorry(Canvas& c, int x, int ground, int scale = 1, uint8_t cab = RED, uint8_t box = LGREY);

}  // namespace art
