#pragma once
// Scripted input in the /PLAY format, built from what a player does:
//
//     play::Script s;
//     s.Click(play::IconPoint(0, 0, 11)).Key(play::kEnter).Screenshot();
//     s.Play();                 // in-process, through gr::testing
//     s.Save("game.play");      // or as a file for /PLAY=game.play
//
// Every record moves the mouse cursor (or leaves it) when it takes effect,
// so clicks are hit-tested where they were made. Click positions follow from
// the window manager's geometry (the helpers below; play_writer.h has them
// for the game's windows where screens/layout.h puts them).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rect.h"

namespace play {

// Key codes: scan code * 256 + CP866 character.
constexpr uint16_t kEnter = 7181;
constexpr uint16_t kEsc = 0x011B;
constexpr uint16_t kBackspace = 0x0E08;
constexpr uint16_t kDel = 21248;
constexpr uint16_t kIns = 20992;
constexpr uint16_t kLeft = 19200, kRight = 19712, kUp = 18432, kDown = 20480;
constexpr uint16_t kHome = 18176, kEnd = 20224, kPgUp = 18688, kPgDn = 20736;
constexpr uint16_t kGrayPlus = 20011, kGrayMinus = 18989;

class Script {
public:
    // A record as it stands: X, Y (negative: the cursor stays), event, pause, key.
    Script& Record(int x, int y, int event, int pauseMs = 0, int key = 0);

    Script& Move(int x, int y, int pauseMs = 0);  // 512
    Script& Move(gr::Point p, int pauseMs = 0) { return Move(p.x, p.y, pauseMs); }
    Script& Press(int x, int y, int pauseMs = 0);  // left press only
    Script& Press(gr::Point p, int pauseMs = 0) { return Press(p.x, p.y, pauseMs); }
    Script& Click(int x, int y, int pauseMs = 0);  // left press and release
    Script& Click(gr::Point p, int pauseMs = 0) { return Click(p.x, p.y, pauseMs); }
    Script& RightClick(int x, int y, int pauseMs = 0);  // right press and release
    Script& RightClick(gr::Point p, int pauseMs = 0) { return RightClick(p.x, p.y, pauseMs); }
    Script& Key(uint16_t code, int pauseMs = 0);  // where the cursor is
    Script& Type(const std::string& cp866);       // one key per character, scan code 0
    Script& Wait(int ms);                         // nothing for ms
    Script& Screenshot(int pauseMs = 0);          // screenNNN.png

    // The script text, with its ignored first line.
    std::string Text() const;
    void Save(const std::string& path) const;
    // Hands the script to the platform (gr::testing::LoadScript).
    void Play() const;

    size_t size() const { return lines_.size(); }

private:
    std::vector<std::string> lines_;
};

// Icon k (1-based, counted among the shown icons) of the icon bar of a
// window at (X, Y).
gr::Point IconPoint(int X, int Y, int k);
// The buttons of a question box at (X, Y).
gr::Point QuestYes(int X, int Y);
gr::Point QuestNo(int X, int Y);
// The top-left corner of the work area of a window at (X, Y): inside the
// frame and the title bar, and below the icon bar when it has one.
gr::Point WorkOrigin(int X, int Y, bool iconBar);
// Row r (1-based) of a menu at (UX, UY) of the work area of a window at
// (X, Y); iconBar when the window has one: the middle of the row as drawn
// (a click anywhere on a drawn row chooses it). MenuRowTop and MenuRowBottom
// give the row's first and last pixel rows, at the same x.
gr::Point MenuRow(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight = 12);
gr::Point MenuRowTop(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight = 12);
gr::Point MenuRowBottom(int X, int Y, int UX, int UY, int Wid, int r, bool iconBar, int rowHeight = 12);
// The window-menu (close) button of a window at (X, Y).
gr::Point CloseButton(int X, int Y, bool iconBar);

}  // namespace play
