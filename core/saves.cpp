#include "core/saves.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/edition_rules.h"
#include "market/world.h"
#include "platform/files.h"

namespace {

constexpr double kFraction = 549755813888.0;  // 2^39
constexpr uint64_t kFractionMax = (uint64_t(1) << 39) - 1;

Real48 Pack(int e, uint64_t f, bool negative) {
    Real48 r{};
    r[0] = uint8_t(e);
    for (int k = 1; k <= 5; ++k) r[k] = uint8_t(f >> (8 * (k - 1)));
    r[5] = uint8_t((r[5] & 0x7F) | (negative ? 0x80 : 0));
    return r;
}

// The records in file order, one description for both directions: the
// writer puts each field out, the reader fills it in.
class Writer {
public:
    bool ok = true;
    void Int(int16_t& v) {
        bytes_.push_back(char(uint16_t(v) & 0xFF));
        bytes_.push_back(char(uint16_t(v) >> 8));
    }
    void Bool(bool& v) { bytes_.push_back(v ? 1 : 0); }
    void Str(std::string& s) {
        const std::size_t n = std::min(s.size(), kSavedText);
        bytes_.push_back(char(n));
        bytes_.append(s, 0, n);
    }
    void Real(double& v) {
        Real48 r = ToReal48(v);
        bytes_.append(reinterpret_cast<const char*>(r.data()), r.size());
    }
    // The number of records that follow.
    template <class T>
    void Count(std::vector<T>& items, int) {
        int16_t n = int16_t(items.size());
        Int(n);
    }
    void U32(uint32_t v) {
        for (int k = 0; k < 4; ++k) bytes_.push_back(char((v >> (8 * k)) & 0xFF));
    }
    std::string bytes_;
};

// Once anything is missing or wrong, ok is false and every further read
// gives zeros.
class Reader {
public:
    explicit Reader(const std::string& b) : b_(b) {}
    bool ok = true;

    void Int(int16_t& v) {
        v = 0;
        if (!Need(2)) return;
        v = int16_t(uint16_t(uint8_t(b_[pos_]) | (uint8_t(b_[pos_ + 1]) << 8)));
        pos_ += 2;
    }
    void Bool(bool& v) {
        v = false;
        if (!Need(1)) return;
        uint8_t b = uint8_t(b_[pos_++]);
        if (b > 1) ok = false;
        v = b == 1;
    }
    void Str(std::string& s) {
        s.clear();
        if (!Need(1)) return;
        std::size_t n = uint8_t(b_[pos_++]);
        if (!Need(n)) return;
        s = b_.substr(pos_, n);
        pos_ += n;
    }
    void Real(double& v) {
        v = 0;
        if (!Need(6)) return;
        Real48 r;
        for (std::size_t k = 0; k < 6; ++k) r[k] = uint8_t(b_[pos_ + k]);
        pos_ += 6;
        v = FromReal48(r);
    }
    // A count of at most limit records; the items are made ready for them.
    template <class T>
    void Count(std::vector<T>& items, int limit) {
        int16_t n = 0;
        Int(n);
        if (n < 0 || n > limit) ok = false;
        items.assign(ok ? std::size_t(n) : 0, T{});
    }
    void U32(uint32_t& v) {
        v = 0;
        if (!Need(4)) return;
        for (std::size_t k = 0; k < 4; ++k) v |= uint32_t(uint8_t(b_[pos_ + k])) << (8 * k);
        pos_ += 4;
    }
    // The next n bytes as they stand.
    std::string Raw(std::size_t n) {
        if (!Need(n)) return {};
        pos_ += n;
        return b_.substr(pos_ - n, n);
    }
    bool AtEnd() const { return pos_ == b_.size(); }
    std::size_t Pos() const { return pos_; }
    // The bytes from place from up to place to.
    std::string Between(std::size_t from, std::size_t to) const { return b_.substr(from, to - from); }
    std::size_t Left() const { return b_.size() - pos_; }

private:
    bool Need(std::size_t n) {
        if (ok && b_.size() - pos_ >= n) return true;
        ok = false;
        return false;
    }
    const std::string& b_;
    std::size_t pos_ = 0;
};

template <class Io>
void TransferLots(Io& io, std::vector<SavedLot>& lots, int limit) {
    io.Count(lots, limit);
    for (SavedLot& l : lots) {
        io.Int(l.Num);
        io.Str(l.Name);
        io.Real(l.VolumeBatch);
        io.Real(l.CostBatch);
        io.Int(l.TimeKeep);
        io.Int(l.CoefWeight);
    }
}

template <class Io>
void TransferGame(Io& io, SavedGame& s) {
    io.Str(s.Model);
    io.Int(s.CurYear);
    io.Int(s.CurDay);
    io.Int(s.GlobalTime);
    io.Str(s.Name);
    for (double* v : {&s.Fortune, &s.Credit, &s.Account, &s.Valute, &s.Seleng}) io.Real(*v);
    TransferLots(io, s.Lots, kAgentLots);
    for (auto* series : {&s.agent_fortune, &s.agent_credit, &s.agent_lot})
        for (double& v : *series) io.Real(v);
    if (!CityRecordsSaved()) return;
    for (SavedCity& c : s.Cities) {
        io.Bool(c.Strach);
        TransferLots(io, c.Lots, kDepotLots);
        io.Count(c.Times, kDepotLots);
        if (c.Times.size() != c.Lots.size()) io.ok = false;  // one storage start per stored lot
        for (int16_t& t : c.Times) io.Int(t);
        // The bank's record keeps an order of its own.
        for (double* v : {&c.Aktive, &c.Credit, &c.Account}) io.Real(*v);
        for (int16_t* v : {&c.AccTime, &c.CredTime, &c.CredYear}) io.Int(*v);
        io.Real(c.AccProcent);
        io.Real(c.CredProcent);
    }
}

// The fields of our block in their order.
template <class Io>
void TransferExtra(Io& io, SavedExtra& e) {
    for (int16_t* v : {&e.CurCity, &e.SelCity, &e.StreetView, &e.bankrot, &e.Lev}) io.Int(*v);
    io.Bool(e.mlev);
    io.Real(e.grab);
    for (double& v : e.agent_account) io.Real(v);
    for (auto* series : {&e.agent_fortune, &e.agent_credit, &e.agent_lot})
        for (double& v : *series) io.Real(v);
}

uint32_t Crc32(const std::string& bytes) {
    return uint32_t(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

std::string ExtraBlock(SavedExtra e) {
    Writer fields;
    TransferExtra(fields, e);
    Writer w;
    w.bytes_ = kExtraTag;
    int16_t version = kExtraVersion;
    w.Int(version);
    w.U32(uint32_t(fields.bytes_.size()));
    w.bytes_ += fields.bytes_;
    w.U32(Crc32(w.bytes_));
    return w.bytes_;
}

// The bytes from the reader's place to the end are one whole block: tag,
// version, a length that is the rest less the checksum, the checksum right.
bool ReadExtra(Reader& r, SavedExtra& e) {
    const std::size_t start = r.Pos();
    if (r.Raw(kExtraTag.size()) != kExtraTag) return false;
    int16_t version = 0;
    uint32_t length = 0, crc = 0;
    r.Int(version);
    r.U32(length);
    if (!r.ok || version != kExtraVersion || r.Left() < 4 || length != r.Left() - 4) return false;
    const std::string fields = r.Raw(length);
    const std::size_t end = r.Pos();
    r.U32(crc);
    if (!r.ok || !r.AtEnd() || crc != Crc32(r.Between(start, end))) return false;
    Reader f(fields);
    TransferExtra(f, e);
    return f.ok && f.AtEnd();
}

SavedLot Saved(const TLot& l) {
    return {l.Num, GoodsNameOfModel(l.Name), l.VolumeBatch, l.CostBatch, l.TimeKeep, l.CoefWeight};
}

std::vector<SavedLot> SavedLots(const TLotColl& c) {
    std::vector<SavedLot> out;
    for (const TLot* l : c) out.push_back(Saved(*l));
    return out;
}

// Kept as designed: a lot read back is made as every lot is made, its volume
// and cost cut to their integer parts (a lot repriced or partly sold loses
// the fraction of a coin it had).
std::unique_ptr<TLot> MakeLot(const SavedLot& l) {
    return std::make_unique<TLot>(l.Num, GoodsNameShown(l.Name), l.VolumeBatch, l.CostBatch, l.TimeKeep, l.CoefWeight);
}

}  // namespace

const std::string kExtraTag = "TORVEL";

std::string GameBaseName(const std::string& name) { return name.substr(0, name.find('.')); }

std::string GameFileName(const std::string& name) { return "SAVE\\" + GameBaseName(name) + ".bis"; }

Real48 ToReal48(double v) {
    if (std::isnan(v) || v == 0) return Real48{};
    bool negative = std::signbit(v);
    if (std::isinf(v)) return Pack(255, kFractionMax, negative);
    int ex = 0;
    double m = std::frexp(std::fabs(v), &ex);  // |v| = m * 2^ex, m in [0.5, 1)
    int e = ex - 1 + 129;
    uint64_t f = uint64_t(std::nearbyint((2 * m - 1) * kFraction));
    if (f > kFractionMax) {  // rounded up to the next power of two
        f = 0;
        ++e;
    }
    if (e > 255) return Pack(255, kFractionMax, negative);
    if (e < 1) return Real48{};
    return Pack(e, f, negative);
}

double FromReal48(const Real48& r) {
    if (r[0] == 0) return 0;
    uint64_t f = 0;
    for (int k = 5; k >= 1; --k) f = (f << 8) | r[std::size_t(k)];
    f &= kFractionMax;
    double v = std::ldexp(1 + double(f) / kFraction, int(r[0]) - 129);
    return (r[5] & 0x80) ? -v : v;
}

bool CityRecordsSaved() { return EditionRules().SaveCities; }

namespace {

// The plain fields a file shares with the running game, paired; Copy(game,
// saved) moves one field either way. Lots and storage times are collections
// on one side and records on the other, and are moved by the callers.
template <class Game, class Copy>
void Pairs(Game& g, std::conditional_t<std::is_const_v<Game>, SavedGame, const SavedGame>& s, Copy copy) {
    copy(g.CurYear, s.CurYear);
    copy(g.CurDay, s.CurDay);
    copy(g.GlobalTime, s.GlobalTime);
    auto& a = *g.Agent;
    copy(a.Name, s.Name);
    copy(a.Fortune, s.Fortune);
    copy(a.Credit, s.Credit);
    copy(a.Account, s.Account);
    copy(a.Valute, s.Valute);
    copy(a.Seleng, s.Seleng);
    for (std::size_t k = 0; k < SavedHistory; ++k) {
        copy(g.agent_fortune[k], s.agent_fortune[k]);
        copy(g.agent_credit[k], s.agent_credit[k]);
        copy(g.agent_lot[k], s.agent_lot[k]);
    }
    if (!CityRecordsSaved()) return;
    for (int i = 0; i < g.Country->Count() && i < int(s.Cities.size()); ++i) {
        auto& c = s.Cities[std::size_t(i)];
        copy(g.Country->At(i)->Depot->Strach, c.Strach);
        auto& b = *g.Country->At(i)->Bank;
        copy(b.Aktive, c.Aktive);
        copy(b.Credit, c.Credit);
        copy(b.Account, c.Account);
        copy(b.AccTime, c.AccTime);
        copy(b.CredTime, c.CredTime);
        copy(b.CredYear, c.CredYear);
        copy(b.AccProcent, c.AccProcent);
        copy(b.CredProcent, c.CredProcent);
    }
}

// The fields of our own block paired with the running game's, as Pairs pairs
// the records' (the street view is the screens', moved by the callers).
template <class Game, class Copy>
void ExtraPairs(Game& g, std::conditional_t<std::is_const_v<Game>, SavedExtra, const SavedExtra>& e, Copy copy) {
    copy(g.CurCity, e.CurCity);
    copy(g.SelCity, e.SelCity);
    copy(g.bankrot, e.bankrot);
    copy(g.Lev, e.Lev);
    copy(g.mlev, e.mlev);
    copy(g.grab, e.grab);
    copy(g.agent_account, e.agent_account);
    for (std::size_t k = 0; k < std::size_t(SavedExtra::kLate); ++k) {
        copy(g.agent_fortune[SavedHistory + k], e.agent_fortune[k]);
        copy(g.agent_credit[SavedHistory + k], e.agent_credit[k]);
        copy(g.agent_lot[SavedHistory + k], e.agent_lot[k]);
    }
}

}  // namespace

SavedGame CaptureGame(const TGameState& g, int16_t streetView) {
    SavedGame s;
    s.Model = g.Model;
    Pairs(g, s, [](const auto& from, auto& to) { to = from; });
    s.Lots = SavedLots(*g.Agent->LotCollHave);
    SavedExtra& e = s.Extra.emplace();
    ExtraPairs(g, e, [](const auto& from, auto& to) { to = from; });
    e.StreetView = streetView;
    if (!CityRecordsSaved()) return s;
    for (int i = 0; i < g.Country->Count() && i < int(s.Cities.size()); ++i) {
        const TDepot& d = *g.Country->At(i)->Depot;
        s.Cities[std::size_t(i)].Lots = SavedLots(*d.LotColl);
        s.Cities[std::size_t(i)].Times = d.TimeKeepDepot;
    }
    return s;
}

std::string StoreGame(const TGameState& g, int16_t streetView) {
    SavedGame s = CaptureGame(g, streetView);
    Writer w;
    TransferGame(w, s);
    return w.bytes_ + ExtraBlock(*s.Extra);
}

std::optional<SavedGame> ReadGame(const std::string& bytes) {
    Reader r(bytes);
    SavedGame s;
    TransferGame(r, s);
    if (!r.ok) return std::nullopt;
    if (!r.AtEnd() && !ReadExtra(r, s.Extra.emplace())) return std::nullopt;
    if (!PossibleGame(s)) return std::nullopt;
    return s;
}

namespace {

// A day of the year as the calendar makes them: 0..355 in steps of 5.
bool CalendarDay(int day) { return day >= 0 && day < YearDate && day % DeltaDate == 0; }

// The date: years 0..10, or the first day after the last year (a week
// skipped from the status screen brings the calendar there, and the game can
// be saved before the final report).
bool CalendarDate(int year, int day) {
    return CalendarDay(day) && ((year >= 0 && year < SumYear) || (year == SumYear && day == 0));
}

// A rate drawn by GeneratVar(low, high) and kept as its integer part: a whole
// number within the draw's reach of the middle +- twice the half range.
bool DrawnRate(double rate, double low, double high) {
    const double reach = high - low;
    return rate == std::trunc(rate) && rate >= std::trunc((low + high) / 2 - reach) &&
           rate <= std::trunc((low + high) / 2 + reach);
}

// The player's totals are sums kept beside the banks' records, in another
// order of additions: equal but for rounding.
bool SameSum(double total, double banks) { return std::fabs(total - banks) <= 0.01 + 1e-9 * std::fabs(banks); }

// The catalogue keeps the first 12 characters of a kind's name; its kinds are
// numbered from 1.
constexpr std::size_t kKindNameLength = 12;

// A lot's volume and cost are what the catalogue's draws made of them, and
// a model's ranges may reach below 0 (the default model's computers, cars
// and antiques can be drawn so, if seldom): any sign is a game's.
bool PossibleLots(const std::vector<SavedLot>& lots) {
    for (const SavedLot& l : lots)
        if (l.Num < 1 || l.Name.size() > kKindNameLength) return false;
    return true;
}

bool PossibleBank(const SavedCity& c, int today) {
    if (!(c.Credit >= 0) || !(c.Account >= 0) || !std::isfinite(c.Aktive)) return false;
    if (!CalendarDay(c.AccTime) || !CalendarDay(c.CredTime) || c.CredYear < 0 || c.CredYear > SumYear) return false;
    if (!DrawnRate(c.AccProcent, AccProcLow, AccProcHigh) || !DrawnRate(c.CredProcent, CredProcLow, CredProcHigh))
        return false;
    // A credit falls due one year after it was taken and is collected on that
    // day: an outstanding one is due after today and at most a year on. Once
    // the last year is over no bank collects any more, so one due on that
    // first day after it is still there.
    const int due = c.CredYear * YearDate + c.CredTime;
    const bool over = today == SumYear * YearDate;
    return c.Credit == 0 || ((due > today || (over && due == today)) && due <= today + YearDate);
}

// The map's city is -1 once the map was closed before a city was chosen.
// The payout and the lots' worth are sums of lots' costs, of either sign.
bool PossibleExtra(const SavedExtra& e) {
    auto city = [](int i) { return i >= 0 && i < kolCity; };
    if (!city(e.CurCity) || !(e.SelCity == -1 || city(e.SelCity))) return false;
    if (e.StreetView < 1 || e.StreetView > kSavedStreetViews) return false;
    return e.bankrot >= 0 && e.bankrot <= 5 && e.Lev >= 1 && e.Lev <= 4;
}

}  // namespace

bool PossibleGame(const SavedGame& s) {
    if (!CalendarDate(s.CurYear, s.CurDay) || s.GlobalTime != s.CurYear * YearDate + s.CurDay) return false;
    if (s.Name.empty() || s.Name.size() > PlayerNameLength) return false;
    for (double v : {s.Fortune, s.Credit, s.Account, s.Valute, s.Seleng})
        if (!std::isfinite(v)) return false;
    if (!(s.Valute >= 0) || int(s.Lots.size()) > kAgentLots || !PossibleLots(s.Lots)) return false;
    if (s.Extra && !PossibleExtra(*s.Extra)) return false;
    if (!CityRecordsSaved()) return s.Credit >= 0 && s.Account >= 0;

    double deposits = 0, debts = 0;
    for (const SavedCity& c : s.Cities) {
        if (int(c.Lots.size()) > kDepotLots || c.Times.size() != c.Lots.size() || !PossibleLots(c.Lots)) return false;
        for (int16_t t : c.Times)
            if (t < 0 || t > s.GlobalTime || t % DeltaDate != 0) return false;
        if (!PossibleBank(c, s.GlobalTime)) return false;
        deposits += c.Account;
        debts += c.Credit * c.CredProcent / 100 * TimeCredit + c.Credit;  // with the interest owed
    }
    return SameSum(s.Account, deposits) && SameSum(s.Credit, debts);
}

bool Consistent(const SavedGame& s) {
    if (!CalendarDate(s.CurYear, s.CurDay)) return false;
    // The index is the turn's own.
    const int idx = HistoryIndex(s.CurYear, s.CurDay);
    if (idx == HistorySize - 1) return true;  // the day after the last year: no turn wrote it
    double recorded = 0;
    if (idx < SavedHistory)
        recorded = s.agent_fortune[std::size_t(idx)];
    else if (s.Extra)
        recorded = s.Extra->agent_fortune[std::size_t(idx - SavedHistory)];
    else
        return true;
    if (recorded == s.Fortune) return true;
    return recorded == 0 && s.Fortune < 0 && (!s.Extra || s.Extra->bankrot == 5);
}

bool ModelInTask(const std::string& name) {
    const bool drive = name.size() >= 2 && name[1] == ':' &&
                       ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
    if (drive) return false;
    for (std::size_t from = 0;;) {
        const std::size_t end = name.find_first_of("/\\", from);
        const std::string part = name.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (part.empty() || part == "..") return false;
        if (end == std::string::npos) return true;
        from = end + 1;
    }
}

bool SameModel(const SavedGame& s, const std::string& model) { return s.Model == model.substr(0, kSavedText); }

bool ModelNameAltered(const SavedGame& s, const std::string& model) {
    return !SameModel(s, model) && !ModelInTask(s.Model);
}

void RestoreGame(const SavedGame& s, TGameState& g) {
    Pairs(g, s, [](auto& to, const auto& from) { to = from; });
    TAgent& a = *g.Agent;
    a.LotCollHave = std::make_unique<TLotColl>(kAgentLots);
    for (const SavedLot& l : s.Lots) a.LotCollHave->Insert(MakeLot(l));
    if (s.Extra) {
        ExtraPairs(g, *s.Extra,
                   [](auto& to, const auto& from) { to = static_cast<std::remove_cvref_t<decltype(to)>>(from); });
        a.Place = g.Country->At(s.Extra->CurCity);
    }
    if (!CityRecordsSaved()) return;
    for (int i = 0; i < g.Country->Count() && i < int(s.Cities.size()); ++i) {
        const SavedCity& c = s.Cities[std::size_t(i)];
        TDepot& d = *g.Country->At(i)->Depot;
        d.LotColl = std::make_unique<TLotColl>(kDepotLots);
        for (const SavedLot& l : c.Lots) d.LotColl->Insert(MakeLot(l));
        d.TimeKeepDepot = c.Times;
    }
}

bool WriteGameFile(const std::string& dosPath, const std::string& bytes) {
    return dos::WriteDosFileWhole(dosPath, bytes);
}

std::optional<std::string> ReadGameFile(const std::string& dosPath) {
    dos::Refresh(dosPath);  // another page of the browser's game may have saved it
    std::string bytes;
    if (dos::ReadDosFile(dosPath, kMaxSaveBytes, bytes) != dos::ReadResult::Read) return std::nullopt;
    return bytes;
}
