#pragma once
// The exchange screen.

class TAgent;

// The exchange screen of the player's city (TAgent.InStock), until the
// player closes it.
void InStock(TAgent& a);
