#pragma once
// The window loop the game's screens share, with the right mouse button
// opening the player's status screen here, once for every screen that runs
// this loop.

#include <functional>

#include "toolkit/window.h"

class Session;

// The loop of a screen's window w: the command of each icon chosen goes to
// command, the right button opens the player's status screen and closes it
// again, and the loop ends once w has been closed (a window of the screen's
// own closing over it leaves it running).
void RunWindowIcons(Session& session, Window& w, const std::function<void(int icon)>& command);
template <typename Command, typename F>
void RunWindow(Session& session, Window& w, F&& command) {
    RunWindowIcons(session, w, [&command](int icon) { command(static_cast<Command>(icon)); });
}
