#pragma once
// What the desktop game's --act does at its frame, for screenshots of moments a scripted
// test cannot easily walk to and for walking the screens as a player would: "eye" looks
// through the monster's eyes (with a rewarded pair of eyes to spend), "catch" brings the
// monster face to face with the player, "portal" shows the travelling ghost sinking into
// a portal, "unfocus" loses the window's focus, "escape"
// counts every bag as collected and goes through the exit; "move",
// "click", "key" and "pad" go through SDL's own event queue, so the window, the input
// backend and the interface see them exactly as they see a player's; "size:WxH" resizes
// the window as a player's drag would, "fullscreen" and "windowed" ask for the display
// mode as the options' switch does; "quit" ends the game.
// A frame counts from the start, or from the frame its scene became the active one.

#include "desktop/DesktopOptions.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace ng {
class Engine;
}

namespace ng::desktop {

class DesktopActs {
public:
    // Plugs in a virtual gamepad when an act wants one; `window` receives the mouse and keys.
    DesktopActs(std::vector<DesktopAct> acts, SDL_Window* window);
    ~DesktopActs();
    DesktopActs(const DesktopActs&) = delete;
    DesktopActs& operator=(const DesktopActs&) = delete;

    // Before the engine steps its frame number `frame` (the frames already stepped): lets
    // go of what the last frame pressed and runs the acts due now.
    void Run(int frame, Engine& engine);
    // A "quit" act ran: this frame is the last.
    bool QuitDue() const { return quit; }

private:
    struct Release {
        SDL_Event event;
        bool pad = false;
        int button = 0;
    };

    bool Due(const DesktopAct& act, int frame) const;
    void PushMouse(const std::string& point, bool click);
    void PushKey(const std::string& name);
    void Resize(const std::string& size);
    void PushPad(const std::string& button);

    std::vector<DesktopAct> acts;
    SDL_Window* window;
    SDL_Joystick* pad = nullptr;
    int padDevice = -1;
    std::vector<Release> releases; // let go at the next frame
    std::string sceneName;         // the active scene as last seen
    int sceneStart = 0;            // the frame it was first seen active
    bool quit = false;
};

} // namespace ng::desktop
