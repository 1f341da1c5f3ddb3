/*
 * Hands one window's events on until that window is closed, holding its caller meanwhile.
 */
#include "screens/screen_loop.h"

#include "screens/session.h"
#include "screens/turn_screen.h"
#include "toolkit/window.h"

void RunWindowIcons(Session& session, Window& w, const std::function<void(int icon)>& command) {
    for (;;) {
        const WindowInput<int> in = w.Next<int>();
        switch (in.event) {
            case WindowEvent::Command: command(in.command); break;
            case WindowEvent::Status: TurnScreen(session).PutInfo(); break;
            case WindowEvent::Closed:
                // Closed alone does not end the loop: only w no longer being open does.
                if (!w.IsOpen()) return;
                break;
            case WindowEvent::None: break;
        }
    }
}
