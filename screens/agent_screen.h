#pragma once
// The player's status window: the date, the player's figures and two
// pictures, with the icons of the status screen that runs it.

#include <optional>

#include "toolkit/window.h"

class Session;
class TAgent;

class AgentScreen {
public:
    explicit AgentScreen(Session& session);

    // The status window "agent" (TAgent.PutInfo) opened and drawn with its
    // pictures, the level worked out anew; it stays open for its owner to
    // run. A status window already open is brought forward instead, and
    // there is nothing new.
    std::optional<Window> PutInfo(TAgent& a);

    // The open status window w drawn again as a fresh opening would show it
    // now: the date, every figure and its pictures. Changes nothing in the
    // game (the opening's level is worked out, not kept).
    void ShowInfoAgain(Window& w, TAgent& a);

private:
    void PutPictures(const Window& w) const;

    Session& session_;
};
