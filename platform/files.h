#pragma once
// Files: DOS paths looked up without regard to letter case, whole files read
// as outside input and written so that nobody finds them half written.

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace dos {

// A DOS path ("TASK\\default.dat", "SAVE\\1.bis", "TORVEL.MAP") turned into the
// path of an existing file or folder, each component matched without regard to
// letter case (Latin and Cyrillic); backslashes become slashes. The path is
// CP866, like every string of the game; the file system gets it in UTF-8. When nothing matches, the path with
// slashes as given (so that creating a new file uses the caller's spelling,
// inside an existing folder found without regard to case).
std::string ResolvePath(const std::string& dosPath);

// Brings a file that another run of the game may have written since up to
// date before it is read. The browser's pages of the game share their saved
// games through the browser's storage, each holding them in its memory: the
// page takes in what the others stored since (the game waits for it). Runs on
// the machine's own file system see every file as it is: nothing to do.
void Refresh(const std::string& dosPath);

// The names of the regular files in the folder of a DOS path, in the game's
// code page, sorted; none when the folder cannot be read.
std::vector<std::string> FolderFiles(const std::string& dosFolder);

// fopen on ResolvePath(dosPath).
std::FILE* OpenFile(const std::string& dosPath, const char* mode);

// Reading a whole file that the game reads as outside input (a model, a
// picture, a script, the resource map): only a regular file is read, and only
// up to maxBytes; a FIFO or a device is never opened for reading, so nothing
// can block or run on for ever.
enum class ReadResult { Read, Missing, NotAFile, TooLarge, Failed };
ReadResult ReadFile(const std::string& path, std::size_t maxBytes, std::string& bytes);
// The same for a DOS path (ResolvePath first).
ReadResult ReadDosFile(const std::string& dosPath, std::size_t maxBytes, std::string& bytes);

// Writes a whole file so that nobody ever finds it half written or written by
// two at once: the bytes go into a new file of a name of its own in the
// target's folder ("~torv." and six letters or digits), created exclusively
// (never through a link, never one that is already there) and locked while it
// is written, flushed to the disk and then renamed over the target; the
// folder is flushed after the rename. A crash, a power cut or a second game
// writing the same name leaves either the old file or a new one, whole. On
// any failure the new file is removed and the target stays as it was. The new
// file takes the usual permissions (0666 less the umask). What a game killed
// while writing left in the folder (a temporary file of ours that no game
// holds locked) is removed first.
bool WriteFileWhole(const std::string& path, const std::string& bytes);

// The new file WriteFileWhole writes into: created exclusively in the folder
// of path under a name of its own (tmp), with the usual permissions. Its
// descriptor, or -1 when it cannot be created; renamed over path, it takes
// the place of whatever stood there, a link included, without following it.
int CreateBeside(const std::string& path, std::string& tmp);

// Under a limit on the size of files (ulimit -f) a write past it fails like
// one to a full disk, instead of ending the program. Called once as the
// program starts.
void FailWritesPastSizeLimit();

// Writes every byte to the open descriptor, through interrupted and partial
// writes; false when a write fails.
bool WriteAll(int fd, const std::string& bytes);
// The same for a DOS path (ResolvePath first).
bool WriteDosFileWhole(const std::string& dosPath, const std::string& bytes);

}  // namespace dos
