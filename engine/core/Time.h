#pragma once
// The game's clocks. Game time follows the time scale (0 pauses it); unscaled time always
// follows the real frame time. The frame loop is driven by the caller: a fixed step for
// headless runs and tests, the real clock for the desktop game.

#include <cstdint>

namespace ng {

struct TimeState {
    double time = 0;               // seconds of game time since the engine started
    double unscaledTime = 0;       // seconds of real time since the engine started
    double sceneLoadTime = 0;      // game time at which the active scene was loaded
    float deltaTime = 0;           // seconds of game time of this frame
    float unscaledDeltaTime = 0;   // seconds of real time of this frame
    double frameSeconds = 0;       // the same, unrounded, as the frame loop gave it (a recorder keeps it exact)
    float timeScale = 1;
    int64_t frameCount = 0;

    void Advance(double realSeconds);
};

// Read access to the clocks of the running engine.
class Time {
public:
    static double time();
    static double unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double timeSinceLevelLoad();
    static int64_t frameCount();
};

} // namespace ng
