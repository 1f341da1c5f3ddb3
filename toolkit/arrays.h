#pragma once
// Arrays indexed from 1, as the game's tables are (icon slots 1..14, hot
// rectangles 1..10, chart data 1..100, menu lines 1..n).

#include <array>
#include <cassert>
#include <string>
#include <vector>

template <class T, int N>
struct OneBased {
    std::array<T, N> items{};

    T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return items[static_cast<std::size_t>(i - 1)];
    }
    static constexpr int size() { return N; }
    void fill(const T& v) { items.fill(v); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

// The lines of a menu or a list, S[1..n]; the caller owns them.
class strArr {
public:
    strArr() = default;
    explicit strArr(int n) : lines_(n > 0 ? static_cast<std::size_t>(n) : 0) {}
    strArr(std::initializer_list<std::string> l) : lines_(l) {}

    std::string& operator[](int i) {
        assert(i >= 1);
        if (static_cast<std::size_t>(i) > lines_.size()) lines_.resize(static_cast<std::size_t>(i));
        return lines_[static_cast<std::size_t>(i - 1)];
    }
    // Line i, or an empty line past the end.
    const std::string& Line(int i) const {
        static const std::string empty;
        if (i < 1 || static_cast<std::size_t>(i) > lines_.size()) return empty;
        return lines_[static_cast<std::size_t>(i - 1)];
    }
    int size() const { return static_cast<int>(lines_.size()); }
    void push_back(const std::string& s) { lines_.push_back(s); }

private:
    std::vector<std::string> lines_;
};
