#pragma once
// The toolkit's units as one: resetting every unit's state (a fresh start for
// each test, before the platform is opened again).

// Frees the open windows and gives every unit of the toolkit (pictures,
// window text, keyboard mouse, windows, widgets, dialogs) its initial state.
void ResetToolkit();
