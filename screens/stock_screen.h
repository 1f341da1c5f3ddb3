#pragma once
// The exchange screen.

class TAgent;

// The exchange screen of the player's city (TAgent.InStock), until the
// player closes it.
void InStock(TAgent& a);

class TStock;

// The exchange information window (TStock.PutInfo) of the city information.
void PutInfo(TStock& stock);
