#include "core/saves.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "core/state.h"
#include "market/agent.h"
#include "market/bank.h"
#include "market/depot.h"
#include "toolkit/edition.h"
#include "market/world.h"
#include "platform/dos.h"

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
        std::size_t n = s.size() < 255 ? s.size() : 255;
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
    bool AtEnd() const { return pos_ == b_.size(); }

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

SavedLot Saved(const TLot& l) { return {l.Num, l.Name, l.VolumeBatch, l.CostBatch, l.TimeKeep, l.CoefWeight}; }

std::vector<SavedLot> SavedLots(const TLotColl& c) {
    std::vector<SavedLot> out;
    for (const TLot* l : c) out.push_back(Saved(*l));
    return out;
}

std::unique_ptr<TLot> MakeLot(const SavedLot& l) {
    return std::make_unique<TLot>(l.Num, l.Name, l.VolumeBatch, l.CostBatch, l.TimeKeep, l.CoefWeight);
}

}  // namespace

std::string GameFileName(const std::string& name) {
    return "SAVE\\" + name.substr(0, name.find('.')) + ".bis";
}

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

bool CityRecordsSaved() { return !DemoEdition(); }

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

}  // namespace

SavedGame CaptureGame(const TGameState& g) {
    SavedGame s;
    s.Model = g.Model;
    Pairs(g, s, [](const auto& from, auto& to) { to = from; });
    s.Lots = SavedLots(*g.Agent->LotCollHave);
    if (!CityRecordsSaved()) return s;
    for (int i = 0; i < g.Country->Count() && i < int(s.Cities.size()); ++i) {
        const TDepot& d = *g.Country->At(i)->Depot;
        s.Cities[std::size_t(i)].Lots = SavedLots(*d.LotColl);
        for (const TInt* t : *d.TimeKeepDepot) s.Cities[std::size_t(i)].Times.push_back(t->IntVar);
    }
    return s;
}

std::string StoreGame(const TGameState& g) {
    SavedGame s = CaptureGame(g);
    Writer w;
    TransferGame(w, s);
    return w.bytes_;
}

bool ReadGame(const std::string& bytes, SavedGame& s) {
    Reader r(bytes);
    TransferGame(r, s);
    return r.ok && r.AtEnd();
}

bool Consistent(const SavedGame& s) {
    // The index is the turn's own, in 16-bit arithmetic.
    int idx = HistoryIndex(s.CurYear, s.CurDay);
    if (idx < 0 || idx >= SavedHistory) return true;
    double recorded = s.agent_fortune[std::size_t(idx)];
    if (recorded == s.Fortune) return true;
    return recorded == 0 && s.Fortune < 0;
}

void RestoreGame(const SavedGame& s, TGameState& g) {
    Pairs(g, s, [](auto& to, const auto& from) { to = from; });
    TAgent& a = *g.Agent;
    a.LotCollHave = std::make_unique<TLotColl>(kAgentLots, 0);
    for (const SavedLot& l : s.Lots) a.LotCollHave->Insert(MakeLot(l));
    if (!CityRecordsSaved()) return;
    for (int i = 0; i < g.Country->Count() && i < int(s.Cities.size()); ++i) {
        const SavedCity& c = s.Cities[std::size_t(i)];
        TDepot& d = *g.Country->At(i)->Depot;
        d.LotColl = std::make_unique<TLotColl>(kDepotLots, 1);
        d.TimeKeepDepot = std::make_unique<TCollection<TInt>>(kDepotLots, 1);
        for (const SavedLot& l : c.Lots) d.LotColl->Insert(MakeLot(l));
        for (int16_t t : c.Times) d.TimeKeepDepot->Insert(std::make_unique<TInt>(t));
    }
}

bool WriteGameFile(const std::string& dosPath, const std::string& bytes) {
    return dos::WriteDosFileWhole(dosPath, bytes);
}

bool ReadGameFile(const std::string& dosPath, std::string& bytes) {
    return dos::ReadDosFile(dosPath, kMaxSaveBytes, bytes) == dos::ReadResult::Read;
}
