#pragma once
// The fingers on a touch screen between two frames, turned into the engine's touches:
// Began on a finger's first frame, then Moved or Stationary, then Ended (or Canceled)
// once, on the frame after it was lifted. A finger that comes and goes between two
// frames still reports Began, then Ended on the next frame, so no tap is lost.
//
// Each finger gets the smallest number no other finger on the screen holds, and keeps
// it until its last report.

#include "engine/input/FingerTrack.h"
#include "engine/input/InputSnapshot.h"

#include <SDL.h>

#include <array>

namespace ng {

class SdlFingers {
public:
    // Positions in screen pixels, origin at the bottom-left.
    void Down(SDL_TouchID device, SDL_FingerID finger, Vector2 position);
    void Move(SDL_TouchID device, SDL_FingerID finger, Vector2 position);
    void Up(SDL_TouchID device, SDL_FingerID finger, Vector2 position);
    // Every finger down is taken away (the window lost focus): each reports Canceled.
    void CancelAll();

    // Writes this frame's touches and moves every finger on to its next phase.
    void Report(InputSnapshot& frame);

private:
    struct Finger : FingerTrack {
        SDL_TouchID device = 0;
        SDL_FingerID sdlId = 0;
        bool inUse = false;
    };

    Finger* Find(SDL_TouchID device, SDL_FingerID finger);

    // A finger's engine id is its slot: slots are taken lowest first.
    std::array<Finger, InputSnapshot::MaxTouches> slots{};
};

} // namespace ng
