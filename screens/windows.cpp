#include "screens/windows.h"

#include "market/world.h"
#include "platform/input.h"
#include "toolkit/efflib.h"
#include "toolkit/emul.h"
#include "toolkit/window.h"

std::optional<std::string> SelectNum(gr::Point p, const std::string& prompt, std::string offer) {
    if (!SelectNum(p.x, p.y, prompt, offer)) return std::nullopt;
    return offer;
}

void ShowScene(const std::string& file, int x, int y, int page, int setPal) {
    gr::ShowCursor(false);
    pcxFileDisplay(file, x, y, page, setPal);
    gr::SetCursor(WindowManager().DefaultCursor());
    gr::ShowCursor(true);
}

void WaitButton() {
    for (;;) {
        uint16_t code = EMUL_PROC();
        if (code == gr::evKeyDown || code == gr::evLMouseDown || code == gr::evRMouseDown) return;
    }
}

std::vector<std::string> CityKeyLines(std::size_t width, const std::string& head) {
    const auto& names = NameCity();
    std::vector<std::string> lines{head};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string word = names[i] + (i + 1 < names.size() ? "," : ".");
        if (lines.back().size() + 1 + word.size() > width)
            lines.push_back(word);
        else
            lines.back() += " " + word;
    }
    return lines;
}
