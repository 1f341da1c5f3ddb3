#pragma once
// The window loop the game's screens share: WinMonitor's commands for the
// current window, with the right mouse button opening the player's status
// screen here, once for every screen that runs this loop.

#include <cstdint>
#include <functional>
#include <string>

#include "toolkit/window.h"

// Runs WinMonitor over and over. Each command goes first to received (when
// given), then, for the right button, the status screen opens and is closed
// again, then the command (the right button's too) goes to command; the
// loop ends once command returns false.
void ScreenLoop(const std::function<bool(uint8_t cmd)>& command,
                const std::function<void(uint8_t cmd)>& received = nullptr);

// The loop of an institution's window (the exchange, the bank, the
// warehouse), its key given: its icons' commands go to command, and the loop
// ends once that window has been closed (a window of its own closing leaves
// it running). Being replaced by RunWindow.
void InstitutionLoop(const std::string& key, const std::function<void(uint8_t cmd)>& command);

// The loop of a screen's window w: the command of each icon chosen goes to
// command, the right button opens the player's status screen and closes it
// again, and the loop ends once w has been closed (a window of the screen's
// own closing over it leaves it running).
void RunWindowIcons(Window& w, const std::function<void(int icon)>& command);
template <typename Command, typename F>
void RunWindow(Window& w, F&& command) {
    RunWindowIcons(w, [&command](int icon) { command(static_cast<Command>(icon)); });
}
