#pragma once
// The platform's start: its own command-line keys, and opening graphics.

#include <string>
#include <vector>

#include "platform/handle.h"

namespace gr {

// ---- Start and options ------------------------------------------------------

// The game's own files, as DOS paths, that no output of a run may take: the
// files the run reads, and the names of the files the game writes itself as
// it plays ('#' standing for one or more digits: "#.txt", "SAVE\\#.bis";
// letters in either case).
struct GameFiles {
    std::vector<std::string> reads, writes;
};

// Reads the platform's own command-line keys (/NOVIDEO, /PLAY=file,
// /TRACE=file: the record of what was shown, platform/trace.h; /REC=file:
// the live mouse and keys written down in the /PLAY and DEMO.REC format, with
// their pauses, platform/recorder.cpp). Call before InitGraph. A file that
// cannot be read or created ends the program with a message and exit code 1;
// so does an output that would take a file not its own: a link, something
// other than a plain file, the script or one of the game's files, the other
// output, or a file already there that is not an output of its kind by its
// content. Everything is looked at before an output is created, and a start
// refused leaves every file as it was. A write to an output that fails later
// is told on standard output and makes the exit code 1.
void ConfigureFromArgs(int argc, char** argv, const GameFiles& game = {});

// True for an argument that is one of those keys (the game's own arguments
// are the others).
bool IsPlatformKey(const std::string& arg);

// True when graphics can be opened: a display is reachable, or /NOVIDEO.
bool DisplayAvailable();

// True under /NOVIDEO (no window, no sound, virtual clock).
bool Headless();

// The resource map's base name; InitGraph opens MapName + ".MAP".
void SetMapName(const std::string& name);

// Opens graphics: the window (or the headless display), the resource map with
// its fonts and cursors, the mouse and the event queue. Returns the screen
// context. A missing map ends the program with a message naming the file and
// exit code 1.
Handle InitGraph();

}  // namespace gr
