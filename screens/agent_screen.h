#pragma once
// The player's status window.

class TAgent;

// The status window "agent" (opened, or brought to the front); it stays open
// for its owner to run.
void PutInfo(TAgent& a);
