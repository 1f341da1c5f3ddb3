#pragma once
// Saved games on disk: the file name, the 6-byte reals, the file's bytes
// written from the running game, a file read and checked whole, and what it
// puts back. No windows here: the game driver asks, shows and decides.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TGameState;

// Entries 0..719 of the cash, credit and lot-value series are in the file.
constexpr int SavedHistory = 720;

// SAVE\ + the game name cut before its first "." + ".bis".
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
struct SavedGame {
    std::string Model;
    int16_t CurYear = 0, CurDay = 0, GlobalTime = 0;
    std::string Name;
    double Fortune = 0, Credit = 0, Account = 0, Valute = 0, Seleng = 0;
    std::vector<SavedLot> Lots;
    std::array<double, SavedHistory> agent_fortune{}, agent_credit{}, agent_lot{};
    std::array<SavedCity, 6> Cities;
};

// The warehouse and bank records of the six cities follow the player's: in the
// demo their Store and ReStore do nothing, so a demo file ends after the
// player and a demo game restored keeps its cities' running state. Neither
// edition reads the other's files: one ends early, the other has bytes left.
bool CityRecordsSaved();

// What of the running game goes into a file.
SavedGame CaptureGame(const TGameState& g);

// The file's bytes for the running game (TMonitor.Store's records).
std::string StoreGame(const TGameState& g);

// Reads a whole file: false when it ends early, has bytes left over, holds a
// count of lots below 0 or above the collection's capacity (10 carried, 15 in
// a warehouse), a warehouse whose storage times do not match its lots one to
// one, or a truth value other than 0 and 1.
bool ReadGame(const std::string& bytes, SavedGame& out);

// The consistency test: the cash equals the cash history of the saved date.
// A date beyond the history the file carries (the eleventh year) cannot be
// checked and passes, and so does the week a debt countdown started, whose
// history entry the turn sets to 0 while the cash is negative.
bool Consistent(const SavedGame& s);

// Puts a read game into the running one: date, player (name, money, lots,
// three series 0..719) and each city's warehouse contents and bank accounts.
// Everything else stays.
void RestoreGame(const SavedGame& s, TGameState& g);

// Writes bytes to the DOS path whole (dos::WriteDosFileWhole): through a new
// file of a name of its own in the same folder, renamed over the old file only
// once complete, so that an existing game survives a failed write and two
// games saving at once never mix. False when anything failed.
bool WriteGameFile(const std::string& dosPath, const std::string& bytes);

// A saved game takes some 13 kilobytes; a file far larger is none.
constexpr std::size_t kMaxSaveBytes = 1 << 20;

// The bytes of a file; false when it cannot be opened or read, is not a
// regular file or is larger than kMaxSaveBytes.
bool ReadGameFile(const std::string& dosPath, std::string& bytes);
