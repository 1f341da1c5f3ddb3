#pragma once
// The bank's windows: the bank screen and the bank's information window.

class TAgent;
class TBank;

// The bank screen of the player's city (TAgent.InBank), until it is closed.
void InBank(TAgent& a);

// The bank's information window (TBank.PutInfo), with the advert step.
void PutInfo(TBank& bank);
