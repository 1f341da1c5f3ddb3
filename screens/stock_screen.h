#pragma once
// The exchange screen.

#include <string>

class TAgent;

// The cash line above the offers: the cash with two decimals, 0.00 when
// there is none or a debt.
std::string CashLine(double fortune);

// The exchange screen of the player's city (TAgent.InStock), until the
// player closes it.
void InStock(TAgent& a);

class TStock;

// The exchange information window (TStock.PutInfo) of the city information.
void PutInfo(TStock& stock);
