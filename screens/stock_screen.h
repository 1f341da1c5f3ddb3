#pragma once
// The exchange screen: buying the offered lots, selling the player's lots to
// the buyers, clearance; and the exchange information of the city
// information window.

#include <string>

#include "screens/lot_table.h"

class Session;
class TAgent;
class TStock;
struct ExchangeTexts;

// The exchange's commands, numbered as its icons stand.
enum class ExchangeCommand { Buy = 1, Sell, Clearance, Help };
// Those of the exchange information window: the offered lots, the wanted lots.
enum class StockInfoCommand { Offered = 1, Wanted };

class Exchange {
public:
    explicit Exchange(Session& session);

    // The exchange screen of the player's city (TAgent.InStock), until the
    // player closes it.
    void InStock(TAgent& a);
    // The exchange information window (TStock.PutInfo) of the city
    // information; a window of it already open is brought forward instead.
    void PutInfo(TStock& stock);

    // The cash line above the offers: the cash with two decimals, 0.00 when
    // there is none or a debt.
    std::string CashLine(double fortune) const;

private:
    void Buy(TAgent& a);
    void Sell(TAgent& a);
    void Clearance(TAgent& a);
    bool MayPutLots(const TAgent& a);
    void ShowList(const std::string& key, const std::string& title, const TLotColl& coll);
    // The hall's quotation board: this week's prices of the exchange's goods.
    void DrawBoard(const TStock& stock) const;

    Session& session_;
    const ExchangeTexts& t_;
    LotTable table_;
};
