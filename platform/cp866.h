#pragma once
// Code page 866 is the game's text encoding everywhere: inside the program, on
// screen and in every file it reads or writes. Source literals are written in
// UTF-8 and converted at compile time with the _cp suffix:
//
//     std::string s = "Ваше имя "_cp;     // CP866 bytes
//
// The terminal gets UTF-8 (Cp866ToUtf8); typed text arrives as UTF-8 and is
// converted with Utf8ToCp866 (characters outside CP866 are dropped).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cp866 {

// Unicode code points of CP866 bytes 0x80..0xFF.
// clang-format off
inline constexpr std::array<char32_t, 128> kHigh = {
    // 0x80..0x9F: А..Я
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    // 0xA0..0xAF: а..п
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    // 0xB0..0xDF: shades and box drawing
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    // 0xE0..0xEF: р..я
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    // 0xF0..0xFF
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};
// clang-format on

// The code point of a CP866 byte.
constexpr char32_t ToUnicode(unsigned char b) { return b < 0x80 ? char32_t(b) : kHigh[b - 0x80]; }

// The CP866 byte of a code point, or -1 when CP866 has no such character.
constexpr int FromUnicode(char32_t c) {
    if (c < 0x80) return int(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return int(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence starting at s[i]; advances i. Returns U+FFFD for
// malformed input.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
    unsigned char b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = (b0 >= 0xF0) ? 3 : (b0 >= 0xE0) ? 2 : (b0 >= 0xC0) ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size()) return 0xFFFD;
        unsigned char b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (b & 0x3F);
        ++i;
    }
    return c;
}

// UTF-8 to CP866; characters CP866 lacks are dropped.
inline std::string Utf8ToCp866(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        int b = FromUnicode(DecodeUtf8(s, i));
        if (b >= 0) out.push_back(static_cast<char>(b));
    }
    return out;
}

// CP866 to UTF-8.
inline std::string Cp866ToUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char b : s) {
        char32_t c = ToUnicode(b);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// A string literal as a template argument, for the compile-time conversion.
template <std::size_t N>
struct Utf8Literal {
    char text[N]{};
    constexpr Utf8Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
    }
    constexpr std::string_view view() const { return {text, N - 1}; }
};

template <Utf8Literal L>
constexpr std::size_t ConvertedLength() {
    std::string_view s = L.view();
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++n) DecodeUtf8(s, i);
    return n;
}

template <Utf8Literal L>
struct Converted {
    static constexpr std::size_t size = ConvertedLength<L>();
    static constexpr std::array<char, size + 1> bytes = [] {
        std::array<char, size + 1> out{};
        std::string_view s = L.view();
        std::size_t n = 0;
        for (std::size_t i = 0; i < s.size();) {
            int b = FromUnicode(DecodeUtf8(s, i));
            // A character outside CP866 in a source literal is a mistake: stop the build.
            if (b < 0) throw "character outside code page 866";
            out[n++] = static_cast<char>(b);
        }
        return out;
    }();
};

}  // namespace cp866

// "текст"_cp: the CP866 bytes of a UTF-8 source literal, converted at compile time.
template <cp866::Utf8Literal L>
inline std::string operator""_cp() {
    using C = cp866::Converted<L>;
    return std::string(C::bytes.data(), C::size);
}
