/*
 * Builds the player's guide from the game's own constants and lays it out in three forms: pages
 * for the screen, Markdown and roff. Each section function returns a title and paragraphs in
 * UTF-8, and GuideSections puts them in order, then swaps in translations where it finds them. The
 * three writers all start from that list, so a change of text reaches every form. A paragraph
 * beginning with "- " is a list item, and that mark is the only structure the writers look for.
 * The edition's GuideTexts can add to, replace or translate parts of the text.
 */
#include "screens/guide.h"

#include <cmath>
#include <cstdio>

#include "market/agent.h"
#include "market/bank.h"
#include "market/depot.h"
#include "market/stock.h"
#include "market/travel.h"
#include "market/world.h"
#include "platform/cp866.h"
#include "screens/guide_texts.h"

namespace {

// A whole number of coins as the game writes it: digits only.
std::string N(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

// A figure with its decimals only where it has any: 0.2, 0.5.
std::string D(double v) {
    // %g keeps six significant digits and turns to exponents from a million up, so this suits
    // small rates; whole sums of coins go through N.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string Percent(double factor) { return N((factor - 1) * 100) + "%"; }

// The nouns after the figures are fixed Russian forms, so a new value of a constant may need
// another ending in the text around it.
GuideSection Goal() {
    const std::string years = std::to_string(SumYear);
    return {"Цель игры",
            {"Вы неожиданно получили наследство: " + N(InitSumMoney) +
                 " монет. Ваша задача - сделать себе состояние оптовой торговлей между шестью городами "
                 "Фартовии. На это у Вас " +
                 years +
                 " лет: игра начинается в январе 1991 года и кончается "
                 "в январе " +
                 std::to_string(1991 + SumYear) + " года.",
             "В конце игры итог Вашего состояния показывается в окне и записывается в файл final.txt: "
             "наличные, счета в банках, кредит и валюта; товар, который Вы везете с собой, идет за "
             "половину своей стоимости.",
             "Строка \"Наличных денег\" в этом итоге и в меню выхода - это наличные вместе с половиной "
             "стоимости товара, который Вы везете; сколько у Вас самих наличных, видно в Вашем состоянии.",
             "Если наличных не хватило и Вы остались в долгу, у Вас пять недель, чтобы его погасить. Не "
             "успеете - Вы банкрот, и игра проиграна."}};
}

GuideSection Weeks() {
    // The two arrays are offset by one: CostLife[1] is the cost below LevelThresholds[0], and
    // CostLife[4] has no upper threshold. Commas part the paragraphs, while neighbouring literals
    // without one join into a single paragraph; a comma added or lost would also shift the numbers
    // the translations are found by.
    return {"Неделя и расходы на жизнь",
            // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): each paragraph written over several lines
            {"Игра идет неделями. Каждый вход в биржу, банк, склад, на почту или в агентство занимает "
             "неделю. Вход в трансагентство занимает неделю, только если Вы поехали (и к ней прибавляются "
             "недели в пути); без поездки он времени не занимает. Не занимают времени и офис страховой "
             "компании ОМКА, Ваше состояние, запись и чтение игры, звук и помощь.",
             "Каждую неделю с Вас берут на жизнь, по Вашему состоянию (наличные и счета за вычетом "
             "кредита; товар и валюта не в счет):",
             "- " + N(CostLife[1]) + " монет, пока оно меньше " + N(LevelThresholds[0]) + ";",
             "- " + N(CostLife[2]) + " монет - до " + N(LevelThresholds[1]) + ";",
             "- " + N(CostLife[3]) + " монет - до " + N(LevelThresholds[2]) + ";",
             "- " + N(CostLife[4]) + " монет - дальше.",
             "Чтобы пропустить неделю, ничего не делая, откройте Ваше состояние (значок с человечком "
             "или правая кнопка мыши) и нажмите там значок \"пропустить неделю\". Пока идет отсчет "
             "срока по долгу, неделю не пропустить."}};
}

GuideSection Exchange(const GuideTexts& t) {
    GuideSection s{
        "Биржа: купля, продажа, распродажа",
        {"На бирже продаются лоты - партии товара; лот покупается целиком. С собой можно иметь не "
         "больше " +
             std::to_string(kAgentLots) + " лотов.",
         "Продать товар можно только тому, кому нужен именно этот товар: покупатели стоят в списке "
         "\"На бирже имеются покупатели на лоты\". Покупатель платит свою цену за штуку и берет не "
         "больше, чем ему нужно; остаток товара остается у Вас. Нет покупателя - нет и продажи.",
         "Распродажа - продажа лота без покупателя, за половину его стоимости. Так избавляются от "
         "товара, который никому не нужен.",
         "Продавать и распродавать можно, пока у Вас не больше " + std::to_string(kMaxLotsOnExchange) + " лотов."}};
    // The edition's note goes last, as the fifth paragraph, so the numbers of the four before it
    // stay the same whether or not it is there.
    if (!t.ExchangeNote.empty()) s.paragraphs.push_back(t.ExchangeNote);
    return s;
}

GuideSection Buyers() {
    return {"Где найти покупателя",
            {"Покупатель на Ваш товар чаще всего находится в другом городе. Узнать, где он, помогут:",
             "- рекламно-аналитическое агентство: за " + N(InfoCost) +
                 " монет по выбранному товару - самая низкая цена продажи и самая высокая цена покупки "
                 "на биржах всех шести городов; за столько же - ставки кредита и курс валюты во всех "
                 "банках;",
             "- почта: за " + N(InfoCost) + " монет - все о бирже, банке и складе любого города."}};
}

GuideSection Travel() {
    // The time in the table is for half a trip, hence the doubling. InsuredBaggage is asked for a
    // fee of 1, so its answer is itself the multiplier that Percent expects.
    return {
        "Переезд в другой город",
        {"Трансагентство возит на автомобиле, поезде и самолете. Проезд стоит " + std::to_string(CostPassageUnit) +
             " монеты за единицу расстояния на карте. Багаж "
             "оплачивается за каждую единицу товара, который Вы везете: " +
             D(CostBaggageUnit) +
             " монеты за единицу товара на единицу расстояния. Так что важен объем товара, а не "
             "его цена.",
         "На автомобиле проезд и багаж вдвое дороже, на самолете - втрое. В пути автомобиль "
         "идет " +
             std::to_string(2 * TripHalfWeeks(Car)) + " недель, поезд - " + std::to_string(2 * TripHalfWeeks(Train)) +
             " недели, самолет - " + std::to_string(2 * TripHalfWeeks(Plane)) +
             " недели. Все цены - в таблице тарифов "
             "на карте.",
         "В дороге могут украсть деньги (если наличных больше 1000000, останется 50000, а валюты "
         "не останется вовсе) или потерять лот. Страховка рейса прибавляет " +
             Percent(InsuredBaggage(1)) +
             " к плате за багаж и возмещает стоимость потерянного лота; от кражи денег она не "
             "спасает."}};
}

GuideSection Depot(const GuideTexts& t) {
    GuideSection s{"Склад",
                   {"На складе можно оставить до " + std::to_string(kDepotLots) +
                        " лотов и забрать их потом в том же городе. За хранение платят, когда забирают "
                        "товар: за каждую единицу товара за каждый день (неделя - " +
                        std::to_string(DeltaDate) + " дней); цена у каждого склада своя.",
                    "Каждую неделю на складе может случиться стихийное бедствие (" + std::to_string(kDisasterChance) +
                        " шанса из 100), и один лот пропадет. Страховка склада стоит " + N(kInsuranceFee) +
                        " монет один раз и возмещает пропавший товар; хранение застрахованного товара на " +
                        Percent(kInsuredFeeFactor) +
                        " дороже. Ответ \"Нет\" на вопрос о страховке ее "
                        "снимает."}};
    // Replaces the last paragraph, the one on disasters and insurance. A paragraph added after it
    // would be the one replaced instead, so that one must stay last.
    if (!t.DepotDisasters.empty()) s.paragraphs.back() = t.DepotDisasters;
    return s;
}

GuideSection Bank(const GuideTexts& t) {
    // An edition with its own bank paragraphs replaces the whole section, title included. In the
    // text below, the loan limit of 100000 and the ten-fold limit are written out in words and do
    // not follow a constant; the transfer figures do.
    if (!t.Bank.empty()) return {t.BankTitle, t.Bank};
    return {"Банк: кредит, счета, валюта",
            {"Кредит дается на год: без счета в этом банке - не больше 100000 монет, со счетом - до десяти сумм счета. "
             "Ставка у каждого банка своя. Ровно через "
             "год кредит с процентами возвращается сам: сначала со счета в этом банке, остальное - "
             "из наличных. Досрочное погашение стоит полных процентов за год. В одном банке - "
             "один кредит сразу.",
             "Проценты по счету банк платит раз в год, в день последнего вклада; каждый новый вклад "
             "переносит этот день на год вперед.",
             "Валюту банк продает и покупает по одному курсу. Деньги можно переводить со счета на счет "
             "в другой город, если на счету не меньше " +
                 N(TransferMinimum) + " монет; сбор - " + D(TransferCommission * 100) + "% от суммы."}};
}

GuideSection Street() {
    return {"Улица",
            {"Значки со стрелками ведут по улице налево и направо. По зданию на улице можно щелкнуть, "
             "чтобы войти в него - так же, как значком. Здания стоят по порядку: банк, склад, "
             "трансагентство рядом с офисом ОМКА, почта, агентство, биржа; за биржей снова банк.",
             "В офис страховой компании ОМКА можно попасть только так, щелкнув по нему на улице; он "
             "недели не занимает."}};
}

GuideSection Keys() {
    // Only a mark at the very start makes an item, so the dashes inside these lines are plain
    // text.
    return {"Клавиатура",
            {"- Enter (или Ins) - левая кнопка мыши, Del - правая (Ваше состояние);",
             // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): an item written over two lines
             "- клавиши со стрелками двигают указатель мыши, Home, PgUp, End и PgDn - наискосок, серые "
             "+ и - делают шаг больше или меньше;",
             "- Esc закрывает верхнее окно, а на заставке - выход из игры;",
             "- F3, пока игра спрашивает имя нового игрока, - загрузить записанную игру (записанные игры "
             "перечислены под вопросом об имени, щелчок по первой строке списка - то же, а щелчок по "
             "строке игры загружает ее);",
             "- F12 - снимок экрана в файл screenNNN.png;", "- Alt+Enter - игра в окне или на весь экран."}};
}

// Words of a CP866 paragraph wrapped into lines of at most `columns`
// characters after the indent; a longer word stands on a line of its own.
std::vector<std::string> Wrap(const std::string& text, std::size_t columns, const std::string& first,
                              const std::string& next) {
    // The text must already be CP866, where one byte is one character; with UTF-8 the sizes below
    // would count Cyrillic letters twice.
    std::vector<std::string> out;
    std::string line = first;
    bool empty = true;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(at, end - at);
        // Steps over the space. After the last word this lands past the end of the text, which
        // ends the loop; runs of spaces give empty words, which are skipped.
        at = end + 1;
        if (word.empty()) continue;
        // line already holds its indent, so the indent counts towards columns. With columns 10 and
        // a two-space indent, "abcd efg" fills exactly 10 and stays whole, while "abcd efgh" would
        // need 11 and breaks. The empty test keeps a word that is too long from pushing out a line
        // with nothing but the indent.
        if (!empty && line.size() + 1 + word.size() > columns) {
            out.push_back(line);
            line = next;
            empty = true;
        }
        if (!empty) line += ' ';
        line += word;
        empty = false;
    }
    // An empty text gives no lines at all, not a bare indent.
    if (!empty) out.push_back(line);
    return out;
}

bool IsItem(const std::string& p) { return p.rfind("- ", 0) == 0; }

// Non-ASCII characters as roff's \[uXXXX], backslashes doubled, and a line
// that would start with a control character guarded.
std::string Roff(const std::string& utf8) {
    std::string out;
    // The loop has no step of its own: DecodeUtf8 moves i past the character it reads.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = cp866::DecodeUtf8(utf8, i);
        if (c == '\\') {
            // \e prints roff's escape character, so the backslash shows up as text and starts no
            // request.
            out += "\\e";
        } else if (c == '-') {
            // A bare hyphen may be set as a typographic one; \- keeps the minus that a reader can
            // type.
            out += "\\-";
        } else if (c < 0x80) {
            out += char(c);
        } else {
            char buf[16];
            // At least four hexadecimal digits, as roff expects: Ж, U+0416, becomes \[u0416].
            std::snprintf(buf, sizeof buf, "\\[u%04X]", unsigned(c));
            out += buf;
        }
    }
    // roff takes a line beginning with a dot or an apostrophe as a request; \& has no width and
    // hides it. Only the first character is looked at, so the text must be a single line.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out = "\\&" + out;
    return out;
}

}  // namespace

std::vector<GuideSection> GuideSections(const GuideTexts& t) {
    // The order here is also the numbering of the translation keys: Depot is sixth, so its second
    // paragraph is looked up as Guide.6.2. Moving or inserting a section renumbers those after it.
    std::vector<GuideSection> sections = {Goal(),   Weeks(), Exchange(t), Buyers(), Travel(),
                                          Depot(t), Bank(t), Street(),    Keys()};
    if (t.Translations.empty()) return sections;
    // Looks up one text by its name, the separator \4 that gettext puts between context and
    // message, and the Russian text itself. The figures are already in that text, so a changed
    // constant changes the key too, and an entry made for the old figure no longer matches. With
    // no match the Russian stays.
    auto put = [&](const std::string& name, std::string& text) {
        std::string plain = name;
        plain += '\4';
        plain += text;
        const std::string demo = "Demo." + plain;
        // The entry with the Demo prefix is tried first and wins over the plain one.
        const std::string* const keys[] = {&demo, &plain};
        for (const std::string* key : keys)
            if (const auto it = t.Translations.find(*key); it != t.Translations.end()) {
                text = it->second;
                return;
            }
    };
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string name = "Guide." + std::to_string(i + 1) + ".";
        put(name + "Title", sections[i].title);
        // The translation replaces the paragraph whole, mark included, so a translated list item
        // must itself begin with "- " to remain one.
        for (std::size_t j = 0; j < sections[i].paragraphs.size(); ++j)
            put(name + std::to_string(j + 1), sections[i].paragraphs[j]);
    }
    return sections;
}

std::vector<GuidePage> GuidePages(const GuideTexts& t, std::size_t columns, std::size_t rows) {
    const std::string title = cp866::Utf8ToCp866(t.Title);
    std::vector<GuidePage> pages;
    GuidePage page{title, {}};
    for (const GuideSection& section : GuideSections(t)) {
        // The section's heading, ruled to the width of the text.
        std::string heading = "  "_cp + "── "_cp + cp866::Utf8ToCp866(section.title) + " ";
        // Six is the two leading spaces, the two rule characters and the space on either side of
        // the title. With columns 60 and a title of 9 characters the count starts at 15, and 47
        // more rule characters bring the heading to 62.
        const std::size_t headingChars = 6 + cp866::Utf8ToCp866(section.title).size();
        for (std::size_t k = headingChars; k < columns + 2; ++k) heading += "─"_cp;
        std::vector<std::string> lines = {heading};
        for (std::size_t i = 0; i < section.paragraphs.size(); ++i) {
            const std::string& p = section.paragraphs[i];
            const std::string text = cp866::Utf8ToCp866(p);
            const bool item = IsItem(p);
            // Paragraphs are parted by an empty line, the items of a list are not.
            if (i > 0 && !item) lines.push_back(" ");
            for (std::string& l :
                 item ? Wrap(text.substr(2), columns, "  - ", "    ") : Wrap(text, columns, "  ", "  "))
                lines.push_back(l);
        }
        // A section starts a new page unless it fits in what is left of this
        // one; one taller than a page runs on over the next.
        const std::size_t gap = page.lines.empty() ? 0 : 1;
        // The gap is the blank line between sections. With 20 rows and 12 already used, a section
        // of 7 lines just fits (12 + 1 + 7), and one of 8 starts a new page.
        if (!page.lines.empty() && page.lines.size() + gap + lines.size() > rows) {
            pages.push_back(page);
            page = GuidePage{title, {}};
        } else if (gap) {
            page.lines.push_back(" ");
        }
        for (const std::string& l : lines) {
            if (page.lines.size() == rows) {
                pages.push_back(page);
                page = GuidePage{title, {}};
                // A blank line that would open the new page is dropped. Wrapped lines carry at
                // least two spaces of indent, so none of them can be taken for a blank.
                if (l == " ") continue;
            }
            page.lines.push_back(l);
        }
    }
    // The loop stores a page only when the next one begins, so the last one is still waiting here.
    if (!page.lines.empty()) pages.push_back(page);
    return pages;
}

std::string GuideMarkdown(const GuideTexts& t, int headingLevel) {
    std::string out;
    for (const GuideSection& s : GuideSections(t)) {
        // headingLevel is the number of # signs, 2 giving "## ". It must not be negative, as the
        // cast would turn it into an enormous length.
        out += std::string(std::size_t(headingLevel), '#') + " " + s.title + "\n\n";
        for (std::size_t i = 0; i < s.paragraphs.size(); ++i) {
            const std::string& p = s.paragraphs[i];
            out += p + "\n";
            // Items that follow one another stay on adjacent lines as one list; the blank line
            // comes after the last of them. The bounds test must stand before the look at the next
            // paragraph.
            const bool listGoesOn = IsItem(p) && i + 1 < s.paragraphs.size() && IsItem(s.paragraphs[i + 1]);
            if (!listGoesOn) out += "\n";
        }
    }
    return out;
}

std::string GuideRoff(const GuideTexts& t) {
    std::string out;
    for (const GuideSection& s : GuideSections(t)) {
        // Uses the man macros: .SS for a section's heading, .PP for a paragraph and .IP with a
        // bullet for an item. The mark is cut off before Roff, since the bullet takes its place,
        // and each text starts a line of its own, which is why Roff guards the first character.
        out += ".SS " + Roff(s.title) + "\n";
        for (const std::string& p : s.paragraphs) {
            if (IsItem(p))
                out += ".IP \\(bu 2\n" + Roff(p.substr(2)) + "\n";
            else
                out += ".PP\n" + Roff(p) + "\n";
        }
    }
    return out;
}
