#pragma once
// The guide to the game: what a newcomer has to know to play, told in the
// game's own words. It is shown in the pages of the street's help window,
// and the README and the manual page carry the same text (tools/guide
// writes it for them). Its figures are taken from the rules' own constants.

#include <string>
#include <vector>

struct GuideTexts;

// A section of the guide: a title and its paragraphs (UTF-8). A paragraph
// that starts with "- " is an item of a list.
struct GuideSection {
    std::string title;
    std::vector<std::string> paragraphs;
};

// The sections as an edition tells them (the demo tells its own rules).
std::vector<GuideSection> GuideSections(const GuideTexts& t);

// A page of the help window: its title and text lines (CP866).
struct GuidePage {
    std::string title;
    std::vector<std::string> lines;
};

// The sections wrapped into lines of at most `columns` characters after a
// two-character indent and laid into pages of at most `rows` lines: each
// under a ruled heading, its paragraphs parted by an empty line; a section
// starts a new page when it does not fit in what is left of the page, and
// one taller than a page runs on over the next.
std::vector<GuidePage> GuidePages(const GuideTexts& t, std::size_t columns, std::size_t rows);

// The same text for the README (Markdown, a heading of the given level a
// section) and for the manual page (roff, a .SS a section).
std::string GuideMarkdown(const GuideTexts& t, int headingLevel);
std::string GuideRoff(const GuideTexts& t);
