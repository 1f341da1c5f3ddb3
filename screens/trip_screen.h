#pragma once
// The transport agency's screen.

// A journey to another city: the map, the fare and the journey's weeks.
// furt is set only when the journey was made (one refused uses up no week).
void TransportAgency();
