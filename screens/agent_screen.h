#pragma once
// The player's status window.

class TAgent;

// The status window "agent" (opened, or brought to the front); it stays open
// for its owner to run.
void PutInfo(TAgent& a);

// The open status window, the current one, drawn again as a fresh opening
// would show it now: the date, every figure and its pictures. Changes nothing
// in the game (the opening's level is worked out, not kept).
void ShowInfoAgain(TAgent& a);
