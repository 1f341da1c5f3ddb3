#pragma once
// The exchange screen.

#include <string>

class TAgent;

// The cash line above the offers: the cash with two decimals, 0.00 when
// there is none or a debt.
std::string CashLine(double fortune);

// The exchange's commands, numbered as its icons stand.
enum class ExchangeCommand { Buy = 1, Sell, Clearance, Help };
// Those of the exchange information window: the offered lots, the wanted lots.
enum class StockInfoCommand { Offered = 1, Wanted };

// The exchange screen of the player's city (TAgent.InStock), until the
// player closes it.
void InStock(TAgent& a);

class TStock;

// The exchange information window (TStock.PutInfo) of the city information.
void PutInfo(TStock& stock);
