#pragma once
// Where everything stands on the 640 x 350 screen: the windows the game
// opens, the corners of its message boxes, questions and number entries and
// the hot areas of the pictures. The screens open their windows from here,
// and every tool and test that clicks takes its windows from here, so a
// window moved here is moved for all; where a click on a window's icon,
// close button, question button or menu row lands inside it, the toolkit
// answers (toolkit/geometry.h).

#include <algorithm>
#include <cstdint>

#include "platform/rect.h"
#include "toolkit/geometry.h"

namespace layout {

// A window's placement is a rectangle: where it stands and its size, made
// from its left, top, width and height. A hot area is a rectangle given by
// its corners; like every rectangle it holds its left and top edges, not its
// right and bottom ones.
constexpr gr::Rect Place(int x, int y, int width, int height) { return gr::Rect::FromXYWH(x, y, width, height); }

// ---- The main window and the street -----------------------------------------------------

inline constexpr gr::Rect kScreen = Place(0, 0, 640, 350);
inline constexpr gr::Rect kMain = Place(0, 0, 640, 288);
inline constexpr int kStreetViews = 6;                             // the street's views, 1..kStreetViews
inline constexpr gr::Point kStreetPicture{8, 61};                  // where a street view is drawn
inline constexpr gr::Rect kStreetScroll = Place(8, 61, 624, 200);  // what a walk pushes aside
inline constexpr int kStreetScrollStep = 40;                       // and how far in each step
// The status line, in the main window's band under the street view.
inline constexpr gr::Rect kStreetStatus = Place(8, 263, 624, 17);
// The building of each street view, in view order: bank, warehouse,
// transport agency, post office, analytics agency, exchange.
inline constexpr gr::Rect kBankHouse{168, 89, 280, 219};
inline constexpr gr::Rect kDepotHouse{233, 102, 366, 221};
inline constexpr gr::Rect kTransportHouse{380, 115, 490, 219};
inline constexpr gr::Rect kPostHouse{250, 115, 350, 219};
inline constexpr gr::Rect kAgencyHouse{260, 115, 370, 219};
inline constexpr gr::Rect kStockHouse{290, 115, 401, 219};
inline constexpr gr::Rect kOfficeHouse{148, 120, 216, 214};  // the sponsor's office, in view 3
// A full-screen picture (the intro, the lost game's, the final one): a click
// anywhere goes on; this is the screen's middle.
inline constexpr gr::Point kPastPicture{320, 175};

// ---- The buildings' own windows -----------------------------------------------------------

// The bank, the warehouse and the exchange: below the street's title.
inline constexpr gr::Rect kBuilding = Place(0, 45, 640, 305);
inline constexpr gr::Point kBuildingScene{8, 105};  // the building's picture in it
// The exchange hall's quotation board under its title (stock.pcx leaves it
// black there): the x of its columns from the left, the name's left edge and
// the prices' right ones, and its rows' height.
inline constexpr gr::Rect kExchangeBoard{250, 142, 616, 222};
inline constexpr int kBoardNameX = 4, kBoardOfferedX = 250, kBoardWantedX = 360, kBoardRowHeight = 11;
inline constexpr gr::Rect kBankCounter{140, 89, 260, 219};   // the bank's picture: its information
inline constexpr gr::Point kBankCounterClick{200, 150};      // a click on it
inline constexpr gr::Rect kOffice = Place(0, 45, 640, 280);  // the sponsor's office
inline constexpr gr::Point kOfficeScene{8, 68};
inline constexpr gr::Rect kOfficeTicker{30, 70, 610, 95};  // the sponsor's running line
inline constexpr int kOfficeTextCentre = 320;              // the sponsor's centred lines
inline constexpr int kOfficeHeadTop = 68, kOfficeHeadSecondTop = 89, kOfficeAddressTop = 296;

// The room in the icon bar of a window at w right of its last icon (of
// icons), where a screen writes a note of its own: two lines of text.
constexpr gr::Rect IconBarRoom(gr::Rect w, int icons) {
    return {wm::IconBox(w.origin(), icons).right + wm::kFrame, w.top + wm::kFrame + 1, w.right - wm::kFrame - 1,
            w.top + wm::kFrame + wm::kIconBarHeight - 1};
}
inline constexpr int kNoteMargin = 4, kNoteLineStep = 14;  // the note's first line, and the next, below the room's top

// The map of the transport agency and the marks on it.
inline constexpr gr::Rect kMap = Place(0, 30, 640, 318);
inline constexpr gr::Point kMapScene{8, 91};
inline constexpr int kMapSceneWidth = 624;  // of map.pcx
// A city on the map, from its coordinates: where a click on its mark lands,
// and its hot area, 16 rows above the mark (the map's own offset; the mouse
// is moved up as much before it is tested).
constexpr gr::Point CityPoint(int cx, int cy) { return {cx + 7, cy + 91}; }
constexpr gr::Rect CityHotArea(int cx, int cy) { return {cx - 24, cy + 58, cx + 36, cy + 88}; }
inline constexpr int kCityHotAreaShift = 16;
// A city's name on the map, a label centred under its mark, as wide as the
// name written in the window's font (width) and a margin, kept on the map.
constexpr gr::Rect CityNameArea(int cx, int cy, int width) {
    const int w = width + 8, left = std::clamp(cx + 7 - w / 2, kMapScene.x, kMapScene.x + kMapSceneWidth - w);
    return {left, cy + 96, left + w, cy + 112};
}
// The mark of the player's city in the map's work area.
constexpr gr::Point TownMark(int cx, int cy) { return {cx - 7, cy - 6}; }
inline constexpr gr::Rect kTariffs = Place(100, 50, 450, 290);
inline constexpr gr::Rect kWelcome = Place(90, 70, 420, 130);
// A window placed at r made width wide (never narrower), moved left as far
// as its right edge needs to stay on the screen.
constexpr gr::Rect Widened(gr::Rect r, int width) {
    const int w = std::min(std::max(width, r.width()), kScreen.width());
    return Place(std::min(r.left, kScreen.right - w), r.top, w, r.height());
}

// ---- Windows over the street and the buildings ---------------------------------------------

inline constexpr gr::Rect kBankInfo = Place(97, 100, 375, 230);
inline constexpr gr::Point kBankAdvert{110, 123};           // the sponsor's advert picture in it
inline constexpr gr::Rect kBankSlogan{110, 300, 460, 325};  // and its slogan's ticker
inline constexpr gr::Rect kDemoCredit = Place(70, 70, 430, 90);
inline constexpr gr::Rect kCreditGranted = Place(70, 70, 470, 90);
inline constexpr gr::Rect kDebt = Place(70, 30, 430, 80);
inline constexpr gr::Rect kTransfer = Place(70, 70, 550, 142);
inline constexpr gr::Rect kTransferDone = Place(70, 70, 550, 70);
inline constexpr gr::Rect kPostOffice = Place(70, 70, 550, 130);
inline constexpr gr::Rect kStatus = Place(160, 80, 400, 180);
inline constexpr gr::Rect kCityInfo = Place(90, 90, 530, 100);  // 530 wide: clear of the screen's right edge
inline constexpr gr::Rect kDepotStore = Place(5, 100, 495, 200);
inline constexpr gr::Rect kDepotBill = Place(50, 45, 400, 90);
inline constexpr gr::Rect kDepotTake = Place(5, 100, 395, 200);
// The warehouse's information (its width is the edition's, 450 in the full
// game, 405 in the demo).
inline constexpr gr::Rect kDepotInfo = Place(110, 110, 450, 200);
// The coloured notices: a disaster, the crime warning, the chronicle.
inline constexpr gr::Rect kNotice = Place(90, 70, 410, 100);
inline constexpr gr::Rect kCongratulation = Place(90, 70, 410, 140);
inline constexpr gr::Rect kFatal = Place(5, 5, 238, 159);  // the game lost
inline constexpr gr::Point kFatalScene{18, 27};
inline constexpr gr::Point kFinalAdvert{0, 337};  // the last line of the final picture
inline constexpr gr::Rect kGreeting = Place(120, 120, 410, 150);
inline constexpr gr::Rect kYearsOver = Place(120, 100, 420, 180);
inline constexpr gr::Rect kExit = Place(120, 100, 420, 205);
inline constexpr gr::Point kCredits{70, 60};  // 500 wide, as high as the edition's lines
inline constexpr int kCreditsWidth = 500;
inline constexpr gr::Rect kHelpIcons = Place(5, 90, 630, 192);
inline constexpr gr::Rect kGuide = Place(5, 45, 630, 300);
inline constexpr gr::Rect kLoadError = Place(70, 70, 500, 100);
// The saved games listed under the number box and the loading's warning.
inline constexpr gr::Rect kSavedGames = Place(0, 242, 640, 108);
inline constexpr gr::Rect kHistoryChart = Place(120, 120, 400, 220);
// Its curves in the work area: the cash at the bottom, each further one a
// pixel higher so that none hides another.
inline constexpr gr::Rect kHistoryPlot = Place(20, 48, 350, 130);
inline constexpr gr::Rect kOffers = Place(5, 100, 395, 200);
inline constexpr gr::Rect kWanted = Place(5, 5, 395, 165);
inline constexpr gr::Rect kMine = Place(5, 175, 395, 170);
inline constexpr gr::Rect kStockInfo = Place(110, 110, 450, 100);
// The exchange's lists shown for information (the height is the edition's,
// 190 in the full game, 180 in the demo).
inline constexpr gr::Rect kStockList = Place(130, 130, 395, 190);
// The player's lots: 12 pixels a lot under the table's head.
inline constexpr gr::Point kLots{90, 70};
inline constexpr int kLotsWidth = 395;
constexpr int LotWindowHeight(int lots) { return lots > 0 ? 12 * lots + 80 : 50; }

// The analytics agency: 550 wide at x 70; as high as its list of goods,
// and moved up from y 70 only as far as keeps its frame on the screen.
inline constexpr int kAgencyX = 70, kAgencyWidth = 550, kAgencyTop = 70;
constexpr int AgencyWindowHeight(int goods) { return 12 * std::max(9, goods - 1) + 130; }
// The list of goods in its work area.
inline constexpr gr::Rect kAgencyGoods = Place(10, 10, 200, 200);
// Row r of that list, the window at w.
constexpr gr::Point AgencyGoodRow(gr::Point w, int r) {
    return wm::MenuRow(w, true, kAgencyGoods.origin(), kAgencyGoods.width(), r);
}
// What a page of that many rows covers of it, as the window's colour takes
// back a longer page's rows, and where the cities are named under it.
constexpr gr::Rect AgencyGoodsPage(int rows) {
    return {kAgencyGoods.left, kAgencyGoods.top, kAgencyGoods.left + kAgencyGoods.width(),
            kAgencyGoods.top + wm::kMenuRowHeight * rows + 2};
}
constexpr int AgencyCityKeyTop(int rows) { return kAgencyGoods.top + wm::kMenuRowHeight * rows + 4; }
// Its face on the screen, where it stands with the window at kAgencyTop (a
// window moved up takes its face along): the cities' coats of arms in a
// row, the player's framed, and the chart above them, a city's bar above
// its coat of arms with its figure on it.
inline constexpr gr::Point kAgencyCoats{330, 230};
inline constexpr int kAgencyCoatStep = 42;
inline constexpr gr::Rect kAgencyCoatFrame{327, 227, 364, 263};  // the first city's
inline constexpr gr::Rect kAgencyChart{330, 130, 582, 220};
// All the charts draw in: the chart, and the row under it where a bar of
// nothing leaves its frame's line.
inline constexpr gr::Rect kAgencyChartArea{kAgencyChart.left, kAgencyChart.top, kAgencyChart.right,
                                           kAgencyChart.bottom + 1};
inline constexpr int kAgencyBankBarsTop = 120;
// The banks' bars, and the offers' and bids' bars side by side under the
// coats of arms.
inline constexpr int kAgencyBankBarWidth = 32, kAgencyBankBarsHeight = 100, kAgencyBankBarGap = 10;
inline constexpr int kAgencyPriceBarWidth = 16, kAgencyPriceBarsHeight = 90, kAgencyPriceBarGap = 26;
inline constexpr gr::Point kAgencyFigures{347, 214};  // the first city's, centred
// The legend under the coats of arms: its lines, and the coloured boxes
// over the black ones of its text.
inline constexpr int kAgencyLegendX = 340, kAgencyLegendTop = 270, kAgencyLegendRateTop = 287;
inline constexpr int kAgencyLegendRateBoxTop = kAgencyLegendRateTop - 1;  // its box again, in the currency's colour
inline constexpr gr::Rect kAgencyLegendOffer{410, 269, 418, 281};
inline constexpr gr::Rect kAgencyLegendBid{502, 268, 510, 281};
inline constexpr gr::Rect kAgencyLegendRate{558, 269, 566, 281};
constexpr int AgencyWindowY(int goods) { return std::min(kAgencyTop, kScreen.height() - AgencyWindowHeight(goods)); }

// ---- Pictures and text inside windows -----------------------------------------------------
// Places in a window's work area.
inline constexpr gr::Point kWorkPicture{1, 1};     // a notice's picture, in its corner
inline constexpr gr::Point kStatusFortune{1, 37};  // the status screen's pictures
inline constexpr gr::Point kStatusDollars{1, 74};
// The history chart's legend: a line every 10 pixels in black, each word
// again in its curve's colour one pixel up and left of it.
inline constexpr gr::Point kHistoryLegend{6, 6};
inline constexpr int kHistoryLegendStep = 10;
// The tariffs' table: the transports' pictures over their columns, 70
// apart after the names' room; a city a row, 33 high, its coat of arms
// first, its name and its fares 10 rows lower.
inline constexpr int kTariffNames = 100;
inline constexpr int kTariffColumnStep = 70;
inline constexpr int kTariffPicturesTop = 5;
inline constexpr int kTariffCoatX = 5, kTariffNameX = 45;
inline constexpr int kTariffRowTop = 35, kTariffRowStep = 33, kTariffTextDrop = 10;
inline constexpr int kTariffFiguresX = kTariffNames + 170;  // the middle of the fares' line
// A window text line, as the text writes them.
inline constexpr int kTextLineHeight = 12;
// The x of the icons' columns in the street's help.
inline constexpr int kStreetHelpColumns[] = {10, 200, 400};

// ---- Lot tables -----------------------------------------------------------------------
// The header is window text at x 4 in 8-pixel characters, and a box writes
// its lines 9 pixels in: at x 11 a row starts at 20, under the header's
// first letter two characters in, so its separators stand under the
// header's. At 365 wide the box's right edge is the header's right line.
inline constexpr int kLotRowsX = 11;
inline constexpr int kLotRowsWidth = 365;
inline constexpr int kLotRowsHeight = 100;
// The top of the rows in the work area: below two lines of text and the
// head, below the head alone, and in the warehouse's information.
inline constexpr int kLotRowsBelowText = 45;
inline constexpr int kLotRowsBelowHead = 33;
inline constexpr int kLotRowsDepotInfo = 40;
// Row r of a lot table's menu whose rows stand at top of the work area of a
// window without an icon bar at w.
constexpr gr::Point LotRow(gr::Point w, int top, int r) {
    return wm::MenuRow(w, false, {kLotRowsX, top}, kLotRowsWidth, r);
}
inline constexpr int kLotRowsShown = 16;  // the player's lots window lists at most these

// ---- Message boxes, questions, entries, help windows: their top-left corners -----------------

inline constexpr gr::Point kMsg{150, 150};      // the usual message, and the usual question
inline constexpr gr::Point kMsgLong{50, 150};   // a message too long to stand at kMsg
inline constexpr gr::Point kMsgHigh{100, 100};  // a message over a building's window
inline constexpr gr::Point kMsgBank{70, 70};    // the bank's answers, over its number entries
inline constexpr gr::Point kMsgBankRefused{100, 70};
inline constexpr gr::Point kMsgWeek{150, 200};    // "a week has passed"
inline constexpr gr::Point kMsgAccess{130, 150};  // a file that cannot be read
inline constexpr gr::Point kMsgSaved{230, 180};
inline constexpr gr::Point kMsgLoaded{150, 180};
inline constexpr gr::Point kMsgNoReport{100, 130};
inline constexpr gr::Point kMsgFatal{150, 130};
inline constexpr gr::Point kMsgSound{150, 150};
inline constexpr gr::Point kMsgDepotHigh{100, 150};  // the warehouse has no room
inline constexpr gr::Point kMsgHandOver{100, 150};   // the demo's recording is over
// The weekly turn's messages.
inline constexpr gr::Point kMsgCountdown{50, 100};
inline constexpr gr::Point kMsgCreditDue{10, 100};
inline constexpr gr::Point kMsgLivingCost{70, 100};
inline constexpr gr::Point kMsgDebt{20, 100};
inline constexpr gr::Point kMsgCreditRepaid{100, 150};
inline constexpr gr::Point kMsgCreditToPay{15, 150};

inline constexpr gr::Point kEntry{100, 100};    // a number asked for: a saved game, a report
inline constexpr gr::Point kBankEntry{70, 70};  // the bank's amounts
inline constexpr gr::Point kNameEntry{150, 70};
inline constexpr gr::Point kQuest{150, 150};      // the usual question
inline constexpr gr::Point kQuestHigh{100, 100};  // a transfer to confirm
inline constexpr gr::Point kSaleQuest{50, 50};    // selling below the asking
inline constexpr gr::Point kRepayQuest{130, 170};
inline constexpr gr::Point kSaveQuest{170, 170};  // saving on leaving
// Insurance asked for, and a lot too big for the warehouse: x is the
// edition's (50 in the full game; 100, 100 and 150 in the demo, whose texts
// are shorter).
inline constexpr gr::Point kInsure{50, 150};  // for a journey
inline constexpr gr::Point kDepotInsure{50, 100};
inline constexpr gr::Point kMsgDepotTooBig{50, 150};

inline constexpr gr::Rect kHelp = Place(100, 70, 270, 150);  // the exchange's and the agency's help
inline constexpr gr::Rect kHelpStatus = Place(100, 70, 300, 170);
inline constexpr gr::Rect kHelpCity = Place(100, 100, 300, 170);
inline constexpr gr::Rect kHelpDepot = Place(100, 70, 350, 170);  // its width is the edition's (300 in the demo)
inline constexpr gr::Rect kHelpMap = Place(100, 70, 300, 250);
inline constexpr gr::Rect kHelpExit = Place(100, 70, 260, 200);
inline constexpr gr::Rect kHelpBank = Place(20, 90, 580, 150);  // x and width are the edition's (50, 480 in the demo)

}  // namespace layout
