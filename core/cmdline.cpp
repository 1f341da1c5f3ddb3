/*
 * Turns the start-up arguments into a CommandLine, names the files a run reads and writes, and
 * seeds the random generator. ParseCommandLine collects the settings in separate passes and leaves
 * the language to LanguageKey; RunInputs then builds its paths from that result, adding a saved
 * game only if SavedGameName accepts the name. SeedValue returns 0 for text that is not a number,
 * and SeedRandom takes 0 as a request for the clock.
 */
#include "core/cmdline.h"

#include <cstdlib>

#include "core/saves.h"
#include "market/edition_rules.h"
#include "platform/cp866.h"
#include "toolkit/random.h"

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The integer of /R=N reduced to 16 bits; 0 when the text is not a number.
int16_t SeedValue(const std::string& text) {
    std::size_t i = 0;
    bool neg = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) neg = text[i++] == '-';
    if (i == text.size()) return 0;
    uint64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return 0;
        v = v * 10 + uint64_t(text[i] - '0');
        // Tested after each digit, so v is at most 2^31 before the next multiplication and cannot
        // wrap. 2^31 itself passes here because -2147483648 is valid.
        if (v > 0x7FFFFFFFull + 1) return 0;  // beyond a 32-bit number
    }
    if (!neg && v > 0x7FFFFFFFull) return 0;
    uint32_t bits = neg ? uint32_t(0) - uint32_t(v) : uint32_t(v);
    // Only the low 16 bits count: 65537 gives 1, 65536 gives 0 and 40000 gives -25536.
    return int16_t(uint16_t(bits & 0xFFFFu));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    for (const std::string& a : args) {
        if (a == "/COM1" || a == "/com1")
            c.mouse = MouseSystemMouse1;
        else if (a == "/COM2" || a == "/com2")
            c.mouse = MouseSystemMouse2;
        else if (a == "/PS2" || a == "/ps2")
            c.mouse = MicrosoftMouse;
        else if (StartsWith(a, "/R="))
            c.seed = SeedValue(a.substr(3));
    }
    for (const std::string& a : args)
        if (StartsWith(a, "/M=") || StartsWith(a, "/m=")) c.model = a.substr(3);
    for (const std::string& a : args)
        if (!a.empty() && a[0] != '/') c.gameName = a;
    c.loseOnEveryTrip = !args.empty() && (args[0] == "/A" || args[0] == "/a");
    c.language = LanguageKey(args);
    return c;
}

std::string ArgumentInCodePage(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        // DecodeUtf8 moves i past the character; the loop has no step of its own.
        const int b = cp866::FromUnicode(cp866::DecodeUtf8(utf8, i));
        out.push_back(b >= 0 ? char(b) : kForeignChar);
    }
    return out;
}

bool SavedGameName(const std::string& name) {
    const std::string game = GameBaseName(name);
    if (game.empty()) return false;
    // Read as unsigned, so that code page letters from 0x80 up do not compare as below 0x20.
    for (unsigned char c : game)
        if (c < 0x20 || c == uint8_t(kForeignChar) || c == '/' || c == '\\') return false;
    return true;
}

std::vector<std::string> RunInputs(const CommandLine& c) {
    std::vector<std::string> files = {"TASK\\" + c.model, "adr.dat"};
    if (SavedGameName(c.gameName)) files.push_back(GameFileName(c.gameName));
    if (!c.language.empty() && c.language != "RU")
        for (const char* file : {"\\torvel.mo", "\\adr.dat"}) files.push_back(c.language + file);
    if (!EditionRules().RecordedInput.empty()) files.push_back(EditionRules().RecordedInput);
    return files;
}

std::vector<std::string> GameWrites() { return {"final.txt", "#.txt", GameFileName("#")}; }

namespace {

bool LanguageArgument(const std::string& a) { return StartsWith(a, "/L=") || StartsWith(a, "/l="); }

}  // namespace

std::string LanguageKey(const std::vector<std::string>& args) {
    std::string key;
    for (const std::string& a : args)
        if (LanguageArgument(a)) {
            key = a.substr(3);
            for (char& c : key)
                if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        }
    return key;
}

bool AsksForKeyList(const std::vector<std::string>& args) {
    // The first argument that is no language key decides: "/L=EN ?" gives true, "/A ?" gives
    // false.
    for (const std::string& a : args)
        if (!LanguageArgument(a)) return a == "?";
    return false;
}

const std::vector<std::string>& KeyList() { return EditionRules().KeyList; }

void SeedRandom(int16_t N) {
    if (N == 0) {
        RandomizeFromClock();
    } else if (N > 0) {
        SetRandSeed(0);
        // Only the change of state matters, as RandomInt(1) can return nothing but 0. N + 1 is an
        // int, so 32767 makes 32768 draws without overflow.
        for (int k = 0; k < N + 1; ++k) RandomInt(1);
    } else {
        SetRandSeed(0);
    }
}
