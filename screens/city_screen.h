#pragma once
// The city information window.

class TCity;

// The city information window (TCity.PutInfo): which institution to tell
// about.
void PutInfo(TCity& city);
