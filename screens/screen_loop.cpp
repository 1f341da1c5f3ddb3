#include "screens/screen_loop.h"

#include "screens/layout.h"
#include "screens/turn_screen.h"
#include "toolkit/window.h"

void ScreenLoop(const std::function<bool(uint8_t cmd)>& command, const std::function<void(uint8_t cmd)>& received) {
    for (;;) {
        uint8_t cmd = 0;
        WinMonitor(cmd);
        if (received) received(cmd);
        if (cmd == layout::kCmdStatus) PlayerStatus();
        if (!command(cmd)) return;
    }
}

void InstitutionLoop(const std::string& key, const std::function<void(uint8_t cmd)>& command) {
    ScreenLoop([&](uint8_t cmd) {
        if (cmd == layout::kCmdClosed) return CurrentWindow()->Descriptor == key;
        if (cmd != layout::kCmdStatus) command(cmd);
        return true;
    });
}

void RunWindowIcons(Window& w, const std::function<void(int icon)>& command) {
    for (;;) {
        const WindowInput<int> in = w.Next<int>();
        switch (in.event) {
            case WindowEvent::Command: command(in.command); break;
            case WindowEvent::Status: PlayerStatus(); break;
            case WindowEvent::Closed:
                if (!w.IsOpen()) return;
                break;
            case WindowEvent::None: break;
        }
    }
}
