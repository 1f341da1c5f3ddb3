#pragma once
// What the parts of the platform share among themselves. Nothing outside
// platform/ includes this.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/handle.h"
#include "platform/input.h"
#include "platform/rect.h"
#include "platform/resmap.h"
#include "platform/trace.h"
#include "platform/video.h"

namespace gr::detail {

// ---- Settings (start.cpp) ---------------------------------------------------------

enum class Exhausted { Exit, Idle };

struct Settings {
    std::string playFile;     // /PLAY=file
    bool exitThrows = false;  // dos::Exit throws testing::ProgramExit (tests)
    Exhausted whenExhausted = Exhausted::Exit;
    bool haveFreeMemory = false;  // tests can set what FreeMemory reports
    uint64_t freeMemory = 0;
};
Settings& Config();

// ---- Display memory (video.cpp) --------------------------------------------------

bool TakeVideoDirty();
void VisibleIndices(uint8_t* out);                           // 640 x 350 colour indices
void ShownIndices(uint8_t* out);                             // the same with the banner over them (banner.h)
void FillBlock(int y0, int y1, int x0, int x1, int colour);  // surface rows y0..y1-1, pixels x0..x1-1
void InvertBlock(int y0, int y1, int x0, int x1);            // each colour index c there becomes c ^ 15
// Rows y0..y1-1: in each byte xb from xb0 to xb1-1 the bits set in mask[xb]
// take plane p's bits from planes[p][xb] (which has none outside the mask),
// the others stay. The arrays are a row long.
void PaintBand(int y0, int y1, int xb0, int xb1, const uint8_t* mask, const uint8_t (*planes)[video::kPitch]);
// Pixels x..x+n-1 of surface row y as colour indices, and back; the span lies
// inside the surface.
void ReadSpan(int y, int x, int n, uint8_t* out);
void WriteSpan(int y, int x, int n, const uint8_t* in);
// The same into four plane rows of one's own: pixels x..x+n-1 of rows[p]
// (bit 7 - x%8 of byte x/8) take bit p of in's indices; the other bits stay.
void PackPlanes(uint8_t* const rows[4], int x, int n, const uint8_t* in);
// The pixels of surface row y whose bits are set in masks[xb - xb0] (bit
// 7 - x%8 of the byte xb = x/8, for xb0 <= xb < xb1) take the colour.
void PaintMask(int y, int xb0, int xb1, const uint8_t* masks, int colour);

// ---- Clock (the backend's, backend.h) ------------------------------------------------

constexpr uint64_t kFrameUs = 16667;                  // one display frame, 60 a second
inline uint64_t NowUs() { return Active().NowUs(); }  // since the start; virtual under /NOVIDEO
inline uint64_t NextFrameUs() { return (NowUs() / kFrameUs + 1) * kFrameUs; }  // the next display frame after now

// ---- Resource map and objects (graph.cpp) --------------------------------------------

const resmap::Font* MapFont(int n);                // font n of the map, nullptr when none
const resmap::Cursor* CursorShape(Handle cursor);  // nullptr for a bad handle
void LoadMapOrExit(const std::string& dosName);    // message and exit code 1 when missing
void ResetObjects();                               // frees every handle and the map

// ---- Cursor and input (input.cpp) -------------------------------------------------------

struct CursorState {
    int x = 320, y = 175;
    bool visible = false;
    Handle shape = 0;
    Rect clip{0, 0, 640, 350};
    bool dirty = true;  // needs showing
    // A finger moved it last (the browser's touch screen): the arrow is not
    // drawn under the finger until the mouse moves it again.
    bool touched = false;
};
CursorState& Cursor();

void ResetInput();
void MoveCursor(int x, int y);  // kept inside the confinement; renews MousePT
bool LiveInputEnabled();        // false while a script plays
void LiveMouseMove(int x, int y);
void QueueMouseButton(int button, bool down);  // 0 left, 1 right, 2 middle; double clicks
void QueueKey(uint16_t code);                  // the keyboard buffer (15 keys)
void QueueEventRaw(const TEvent& e);           // as given, without limits
size_t QueuedEvents();

// Keys of the window's keyboard. A key that types is held until the desktop's
// text input says which character it typed (any keyboard layout), so that
// one press is one key event; text that comes without a key (an input
// method) is queued with scan code 0, and a typing key whose text does not
// come within 40 ms is queued without a character.
void KeyStruck(uint8_t scan, uint8_t ch);  // a key that does not type, now
void KeyTyping(uint8_t scan, uint8_t ch);  // waits for its text; ch if none comes
void KeyNotTyping();                       // a key the platform keeps; its text is dropped
void TextTyped(const char* utf8);
// Text that comes of no key the game saw (a page's text field: a phone's
// on-screen keyboard, an input method's composition): every character a key
// of its own, whatever key came before.
void TextInserted(const char* utf8);
void TypingTimeout();       // queues a held key whose text is late
uint64_t TypingDeadline();  // when that happens; far away when nothing waits

struct Record {
    int x, y, event, pause, key, line;
};
// The largest /PLAY script read: some hundred thousand records.
constexpr std::size_t kMaxScriptBytes = 16 << 20;
// Parses a script: first line ignored, then "X Y Event Pause [Key]" lines.
bool ParseScript(const std::string& text, std::vector<Record>& out, std::string& err);
void StartScript(std::vector<Record> records);  // timing counts from now

// ---- The files a run writes as it goes (outputs.cpp) ---------------------------------------

// A file of the run: as the player named it (UTF-8, for messages) and its path.
struct RunFile {
    std::string named, path;
};
enum class OutputKind { Trace, Recording };
enum class OutputCheck { Fine, Link, NotAFile, SameFile, GameWrites, NotOwnKind };
// Whether path may become an output of the run of the kind, looked at before
// anything is created: not when the name is a link (followed, it could lead
// anywhere, into the installed data above all), nor something other than a
// plain file, nor one of the inputs (the same device and inode; the same name
// when neither exists yet), which sameAs then names, nor a name the game
// writes itself (gameWrites: DOS paths, '#' for one or more digits, letters
// in either case), nor a file already there that is not an output of the
// same kind by its content.
OutputCheck CheckOutput(const std::string& path, OutputKind kind, const std::vector<RunFile>& inputs,
                        const std::vector<std::string>& gameWrites, std::string& sameAs);
// Whether bytes, the start of a file (all of it when whole), are an output
// of the kind: each line one the trace or the recorder writes (the recording
// begins with its header), an empty file either; a whole file's unfinished
// last line, a write cut short, one that could begin such a line.
bool IsOutputOf(OutputKind kind, const std::string& bytes, bool whole);

// An output being made: a new file beside its name, put in its place (renamed
// over the name, never written through it) once every output of the run has
// been made, or dropped.
struct NewOutput {
    std::string path, tmp;
    int fd = -1;
};
bool CreateOutput(const std::string& path, NewOutput& o);
std::FILE* PlaceOutput(NewOutput& o);  // nullptr when it cannot be
void DropOutput(NewOutput& o);

// The first line of a recording, before the game's arguments.
inline constexpr const char* kRecordingHeader = "Torvel input, X Y Event Pause [Key]:";

struct OutputFile {
    std::string what;  // "файл записи", in messages
    std::string name;  // as named
    std::FILE* file = nullptr;
    bool failed = false;  // a write failed: told once, the file closed
};
// Writes and flushes; a failure is told on standard output once and the file
// is closed. False when the bytes were not written.
bool WriteOutput(OutputFile& o, const std::string& bytes);
void OutputFailed(OutputFile& o);
// Closes the file; false when any write (or the close) failed.
bool CloseOutput(OutputFile& o);

// ---- The record of the live input (recorder.cpp) -----------------------------------------

// Writes the live input to the file (named path in messages) from now on,
// the game's arguments in its first line.
void RecordToFile(const std::string& path, std::FILE* file, const std::string& gameArgs);
void RecordLive(const TEvent& e);  // one live event, as it is queued
// Stops writing the record; false when a write to it failed.
bool CloseRecordFile();

// ---- The record of what was shown (trace.cpp) -------------------------------------------

bool Tracing();  // something records: the tests' memory or a /TRACE file
// A text drawn on the screen: its top-left corner, ink colour index, CP866.
void TraceText(int x, int y, int colour, const std::string& cp866);
// Writes the record to the file (named path in messages) from now on.
void TraceToFile(const std::string& path, std::FILE* file);
// Stops writing the record file; false when a write to it failed.
bool CloseTraceFile();
// Drops the record and stops writing it; inMemory keeps entries for tests.
void ResetTrace(bool inMemory);
std::vector<TraceEntry>& TraceEntries();

// ---- Frames (frames.cpp) -----------------------------------------------------------------

void FrameColours(uint32_t* colours);               // the 16 colours as 0x00RRGGBB
void ComposeFrame(uint32_t* rgb, bool withCursor);  // 640 x 350 pixels 0x00RRGGBB
void ForceRedraw();
// A short message of the platform's own over the frame as shown (never in
// display memory, a screenshot or the trace): the CP866 text in a framed box
// at the bottom of the screen for ms milliseconds, or until the next key press
// or button press (EndNotice).
void ShowNotice(const std::string& cp866, uint32_t ms);
void EndNotice();
const std::string& NoticeText();  // empty when none is shown
uint64_t NoticeEndUs();           // when the shown notice goes; far away when none
// The screenshot key of a live window: a screenshot and a notice naming it.
void ScreenshotKey();
// Present, telling whether anything was drawn (or the cursor changed) since
// the last frame.
bool PresentDrawn();

// ---- Pictures (bmp.cpp) ------------------------------------------------------------------

// The largest BMP file read: the largest picture DecodeBmp takes (4096 x 4096
// at 32 bits a pixel) with its headers and palette.
constexpr std::size_t kMaxBmpBytes = (std::size_t(4096) * 4096 * 4) + (1 << 16);
// A picture decoded: w * h pixels 0x00BBGGRR, row by row from the top.
struct DecodedBmp {
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
};
// Decodes a BMP file; none when it is not one we read.
std::optional<DecodedBmp> DecodeBmp(const std::vector<uint8_t>& file);

}  // namespace gr::detail
