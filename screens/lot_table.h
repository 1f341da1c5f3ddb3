#pragma once
// The lot table as the windows show it: the head's three lines as window
// text, and under them a box of rows, a lot a row, each number right-aligned
// in its head's column.

#include <string>
#include <vector>

#include "market/lot.h"
#include "screens/lot_table_texts.h"
#include "toolkit/arrays.h"

class Window;

class LotTable {
public:
    explicit LotTable(const LotTableTexts& texts) : t_(texts) {}

    const std::vector<std::string>& Head() const { return t_.Head; }
    // A window's first lines followed by the head.
    std::vector<std::string> WithHead(std::vector<std::string> first) const;
    // A lot's row: name, unit price, volume, total cost.
    std::string Row(const TLot& lot) const;
    // The rows of a collection for a menu or a list, 1..Count.
    strArr Rows(const TLotColl& coll) const;

    // The rows in a box at (layout::kLotRowsX, top) of w's work area, as wide
    // as every lot table: shown (nothing when there are none), or to choose
    // from (the row chosen, 1-based, or 0).
    void Show(const Window& w, int top, const strArr& rows) const;
    int Choose(const Window& w, int top, const strArr& rows) const;
    // Shown even when there are none: the empty box.
    void ShowBox(const Window& w, int top, const strArr& rows) const;

private:
    const LotTableTexts& t_;
};
