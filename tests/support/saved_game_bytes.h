#pragma once
// A saved game's bytes put together by hand from the file layout, for tests
// that must not lean on the game's own writer:
//
//     SaveBytes b;
//     b.Str("default.dat").Int(10).Int(355).Int(3955);
//
// Reals given here are whole numbers (or 0) encoded by the form's definition.
#include <cstdint>
#include <string>

class SaveBytes {
public:
    SaveBytes& Int(int16_t v) {
        s_.push_back(char(uint16_t(v) & 0xFF));
        s_.push_back(char(uint16_t(v) >> 8));
        return *this;
    }
    SaveBytes& Bool(bool v) {
        s_.push_back(v ? 1 : 0);
        return *this;
    }
    SaveBytes& Str(const std::string& t) {
        s_.push_back(char(t.size()));
        s_ += t;
        return *this;
    }
    // A whole number n (|n| < 2^39): exponent 129 + the position of its top
    // bit, the bits below it as the top of the fraction.
    SaveBytes& Real(long long n) {
        if (n == 0) return Raw(std::string(6, '\0'));
        bool neg = n < 0;
        unsigned long long a = neg ? 0ull - (unsigned long long)n : (unsigned long long)n;
        int top = 63 - __builtin_clzll(a);
        unsigned long long f = (a - (1ull << top)) << (39 - top);
        s_.push_back(char(129 + top));
        for (int k = 0; k < 5; ++k) s_.push_back(char((f >> (8 * k)) & 0xFF));
        if (neg) s_.back() = char(s_.back() | 0x80);
        return *this;
    }
    SaveBytes& Reals(int count, long long n) {
        for (int k = 0; k < count; ++k) Real(n);
        return *this;
    }
    SaveBytes& Raw(const std::string& bytes) {
        s_ += bytes;
        return *this;
    }
    // A lot record.
    SaveBytes& Lot(int16_t num, const std::string& name, long long volume, long long cost, int16_t timeKeep,
                   int16_t coefWeight) {
        return Int(num).Str(name).Real(volume).Real(cost).Int(timeKeep).Int(coefWeight);
    }
    // A warehouse with nothing stored and a bank with the given assets (and
    // deposit), no credit.
    SaveBytes& PlainCity(long long aktive, long long account = 0) {
        return Bool(false).Int(0).Int(0).Real(aktive).Real(0).Real(account).Int(0).Int(0).Int(0).Real(20).Real(50);
    }

    const std::string& str() const { return s_; }

private:
    std::string s_;
};
