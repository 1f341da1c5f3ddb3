#pragma once
// Saved games on disk: the file name, the 6-byte reals, the file's bytes
// written from the running game, a file read and checked whole, and what it
// puts back. No windows here: the game driver asks, shows and decides.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/state.h"

// Entries 0..719 of the cash, credit and lot-value series are in the file.
constexpr int SavedHistory = 720;

// The game name cut before its first "." ("12.bis" and "12" are one game).
std::string GameBaseName(const std::string& name);
// SAVE\ + the game's base name + ".bis".
std::string GameFileName(const std::string& name);

// The 6-byte real: byte 0 the exponent e, bytes 1..5 a 39-bit fraction f
// (least significant byte first), bit 7 of byte 5 the sign; value
// (-1)^sign * (1 + f / 2^39) * 2^(e - 129), zero when e is 0. A double is
// rounded to the nearest fraction; one too large for the form is stored as
// the largest of its sign, one too small (and zero) as six zero bytes.
using Real48 = std::array<uint8_t, 6>;
Real48 ToReal48(double v);
double FromReal48(const Real48& r);

// What a saved game holds, read whole.
struct SavedLot {
    int16_t Num = 0;
    std::string Name;
    double VolumeBatch = 0, CostBatch = 0;
    int16_t TimeKeep = 0, CoefWeight = 0;
};
struct SavedCity {
    // The warehouse.
    bool Strach = false;
    std::vector<SavedLot> Lots;
    std::vector<int16_t> Times;
    // The bank.
    double Aktive = 0, Credit = 0, Account = 0;
    int16_t AccTime = 0, CredTime = 0, CredYear = 0;
    double AccProcent = 0, CredProcent = 0;
};
// What our own saves add after the records: the part of the running game the
// records leave out and a game read back needs. A file of the records alone
// (written before the block existed) has none, and loads as it always did.
// A saved street view is one of the street's six, 1..kSavedStreetViews.
constexpr int16_t kSavedStreetViews = 6;
struct SavedExtra {
    int16_t CurCity = 0;     // the player's city
    int16_t SelCity = 0;     // the city chosen on the travel map; -1: none
    int16_t StreetView = 5;  // the street view on show (the screens keep it)
    int16_t bankrot = 0;     // the debt countdown
    int16_t Lev = 1;         // the wealth level
    bool mlev = false;       // the crime warning has been shown
    double grab = 0;         // an insurance payout not yet announced
    std::array<double, HistorySize> agent_account{};
    // Entries 720..792 of the three series the records carry up to 719.
    static constexpr int kLate = HistorySize - SavedHistory;
    std::array<double, kLate> agent_fortune{}, agent_credit{}, agent_lot{};
};

struct SavedGame {
    std::string Model;
    int16_t CurYear = 0, CurDay = 0, GlobalTime = 0;
    std::string Name;
    double Fortune = 0, Credit = 0, Account = 0, Valute = 0, Seleng = 0;
    std::vector<SavedLot> Lots;
    std::array<double, SavedHistory> agent_fortune{}, agent_credit{}, agent_lot{};
    std::array<SavedCity, 6> Cities;
    std::optional<SavedExtra> Extra;
};

// The block of our own after the records: a tag, a version, the length of
// what follows, the fields of SavedExtra in their order, and a CRC-32 of all
// the block's bytes before it. Its first byte is no truth value, so neither
// edition takes the other's block for a warehouse.
extern const std::string kExtraTag;
constexpr int16_t kExtraVersion = 1;

// The warehouse and bank records of the six cities follow the player's: in the
// demo their Store and ReStore do nothing, so a demo file ends after the
// player and a demo game restored keeps its cities' running state. Neither
// edition reads the other's files: one ends early, the other has bytes left.
bool CityRecordsSaved();

// What of the running game goes into a file; streetView is the street view
// on show, which the screens keep.
SavedGame CaptureGame(const TGameState& g, int16_t streetView);

// The file's bytes for the running game: TMonitor.Store's records, then our
// block.
std::string StoreGame(const TGameState& g, int16_t streetView);

// Reads a whole file: none when it ends early, has bytes left over that are
// not one whole block of ours (its tag, version, length and checksum right),
// or holds what no game can hold (PossibleGame).
std::optional<SavedGame> ReadGame(const std::string& bytes);

// Whether a game could have come to this: a date of the calendar (a day of
// the year in steps of 5 in years 0..10, or the first day of year 11 once the
// last year is over; the days since the start to match), a name as the
// start-up takes it, at most 10 lots carried and 15 stored, lots with a
// kind's number and name as a catalogue gives them (their volume and cost of
// either sign, as a model's draws may make them), storage starts between the
// start and today, bank days and years of the calendar with any credit due
// within the year to come, the banks' rates within their draws, no negative
// deposits, credits or currency, the player's deposits and credit debt those
// of the six banks, and what our block holds in range (the map's city -1
// too: the map closed before a city was chosen). Every game the program
// writes passes.
bool PossibleGame(const SavedGame& s);

// The consistency test: the cash equals the cash history of the saved date.
// Without our block, a date beyond the history the records carry (the
// eleventh year) cannot be checked and passes, and so does a history entry 0
// with the cash negative (the week a debt countdown started, for which the
// turn records 0). With the block the eleventh year's entry is checked too,
// and the entry 0 passes only in the countdown's first week. The day after
// the last year has no entry and passes.
bool Consistent(const SavedGame& s);

// A text of the records keeps at most this many characters (its length is
// one byte).
constexpr std::size_t kSavedText = 255;

// A model name that names a file inside TASK: no ".." part, no absolute
// path, no drive, no empty part (folders of TASK are fine, with either
// separator).
bool ModelInTask(const std::string& name);

// The saved game's model is the running game's model, as the file holds it.
bool SameModel(const SavedGame& s, const std::string& model);

// A saved game of another model than the running one whose model name leads
// out of TASK is an altered file. The running game's own model name is never
// altered, wherever it leads: it is the name the game itself writes.
bool ModelNameAltered(const SavedGame& s, const std::string& model);

// Puts a read game into the running one: date, player (name, money, lots,
// three series 0..719) and each city's warehouse contents and bank accounts;
// with our block also the player's city, the map's city, the countdown, the
// level, the crime warning, the payout to announce and the rest of the
// history. Everything else stays (the street view is the screens' to put
// back).
void RestoreGame(const SavedGame& s, TGameState& g);

// Writes bytes to the DOS path whole (dos::WriteDosFileWhole): through a new
// file of a name of its own in the same folder, renamed over the old file only
// once complete, so that an existing game survives a failed write and two
// games saving at once never mix. False when anything failed.
bool WriteGameFile(const std::string& dosPath, const std::string& bytes);

// A saved game takes some 13 kilobytes; a file far larger is none.
constexpr std::size_t kMaxSaveBytes = 1 << 20;

// The bytes of a file as it now is, whoever wrote it (dos::Refresh); none
// when it cannot be opened or read, is not a regular file or is larger than
// kMaxSaveBytes.
std::optional<std::string> ReadGameFile(const std::string& dosPath);

// A saved game as the save and load prompts list it: its name as the number
// box takes it (the file's, less ".bis") and its game, none when the file
// does not read whole or holds what no game can hold (ReadGame).
struct SavedGameEntry {
    std::string name;
    std::optional<SavedGame> game;
};
// The games of the SAVE folder that the number box can name (names of
// digits alone), from the lowest number. Only the first `most` are read;
// `total` counts them all.
struct SavedGameList {
    std::vector<SavedGameEntry> games;
    std::size_t total = 0;
};
SavedGameList ListSavedGames(std::size_t most);
