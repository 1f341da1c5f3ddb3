#pragma once
// Picture and icon files, read once and kept by name: the game draws the
// same few pictures week after week. A kept file is looked at (one stat)
// when it is asked for and was last looked at more than kLookAgainMs ago, and
// read again when it changed. A headless run draws the same picture many
// times a millisecond; a player sees a picture file changed on disk the next
// time it is drawn after that short while.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/files.h"

namespace pictures {

constexpr int kLookAgainMs = 50;

// The bytes of the picture file at the DOS path (dos::ReadDosFile's rules: a
// regular file of at most maxBytes). A file read once is kept under its name
// and given again while the file found under that name has the same inode,
// size and times (or was found so less than kLookAgainMs ago). The same name gives the same bytes object, so callers
// may know a picture they decoded before by its address.
dos::ReadResult Read(const std::string& dosPath, std::size_t maxBytes, std::shared_ptr<const std::string>& bytes);

// Forgets every kept file (a test's fresh start, pictures replaced on disk).
void Forget();

// A language's own pictures stand in a folder of the game directory ("EN")
// under the names of the main set's, only those that carry words: with that
// folder set, a picture asked for by a relative DOS path is read from the
// folder when the folder holds that name (without regard to letter case),
// otherwise from where it was asked for. "" (as at start) reads every picture
// where it was asked for. Setting another folder forgets every kept file; a
// file put into or taken out of the folder later is seen like a changed one.
void SetFolder(const std::string& folder);

}  // namespace pictures
