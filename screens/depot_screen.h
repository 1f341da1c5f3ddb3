#pragma once
// The warehouse's windows: the warehouse screen (storing the player's lots,
// taking them out against the bill, the insurance) and the warehouse's
// information window of the city information.

#include <string>

#include "screens/lot_table.h"

class Session;
class TAgent;
class TDepot;
struct DepotTexts;
struct TakeOutBill;

// The warehouse's commands, numbered as its icons stand.
enum class DepotCommand { Store = 1, TakeOut, Insurance, Help };

class Warehouse {
public:
    explicit Warehouse(Session& session);

    // The warehouse screen of the player's city (TAgent.InDepot), until the
    // player closes it.
    void InDepot(TAgent& a);
    // The warehouse's information window (TDepot.PutInfo), until the player
    // closes it; a window of it already open is brought forward instead.
    void PutInfo(TDepot& depot);

private:
    void StoreDialog(TAgent& a, TDepot& depot);
    void TakeOutDialog(TAgent& a, TDepot& depot);
    void Bill(const TakeOutBill& bill);
    void InsuranceDialog(TAgent& a, TDepot& depot);
    std::string FeeLine(const std::string& head, const TDepot& depot) const;

    Session& session_;
    const DepotTexts& t_;
    LotTable table_;
};
