/*
 * Turns lots into fixed-width text rows and hands them, in one shared box geometry, to a list or a
 * menu.
 */
#include "screens/lot_table.h"

#include "platform/cp866.h"
#include "screens/layout.h"
#include "toolkit/format.h"
#include "toolkit/rwlib.h"

std::vector<std::string> LotTable::WithHead(std::vector<std::string> first) const {
    first.insert(first.end(), t_.Head.begin(), t_.Head.end());
    return first;
}

std::string LotTable::Row(const TLot& lot) const {
    const std::string bar = "│"_cp;
    // In the full game the name fills 13 characters of 8 pixels from x 20, so the first bar stands
    // at 124, under the head's at 4 + 15 * 8.
    return PadRight(lot.Name, t_.Name) + bar + PadLeft(RndText(lot.UnitPrice()), t_.Unit) + bar +
           PadLeft(RndText(lot.VolumeBatch), t_.Volume) + bar + PadLeft(RndText(lot.CostBatch), t_.Total);
}

strArr LotTable::Rows(const TLotColl& coll) const {
    strArr rows(coll.Count());
    // Lots count from 0 and rows from 1, so row r chosen from these is lot r - 1 of the
    // collection.
    for (int k = 0; k < coll.Count(); ++k) rows[k + 1] = Row(*coll.At(k));
    return rows;
}

void LotTable::Show(const Window& w, int top, const strArr& rows) const {
    if (rows.size() > 0) ShowBox(w, top, rows);
}

void LotTable::ShowBox(const Window& w, int top, const strArr& rows) const {
    List(w, &Ocean, layout::kLotRowsX, top, layout::kLotRowsWidth, layout::kLotRowsHeight, rows.size(), &rows);
}

int LotTable::Choose(const Window& w, int top, const strArr& rows) const {
    return Menu(w, &Ocean, layout::kLotRowsX, top, layout::kLotRowsWidth, layout::kLotRowsHeight, rows.size(), &rows);
}
