#pragma once
// The warehouse's windows: the warehouse screen and its information window.

class TAgent;
class TDepot;

// The warehouse screen of the player's city (TAgent.InDepot), until closed.
void InDepot(TAgent& a);

// The warehouse's information window (TDepot.PutInfo); left open.
void PutInfo(TDepot& depot);
