#pragma once
// The warehouse's windows: the warehouse screen, its information window and
// the disaster window of the weekly turn.

class TAgent;
class TDepot;

// The warehouse screen of the player's city (TAgent.InDepot), until closed.
void InDepot(TAgent& a);

// The warehouse's information window (TDepot.PutInfo); left open.
void PutInfo(TDepot& depot);

// The disaster window for an uninsured lot worth value, held until closed.
void ShowDisaster(double value);
