/*
 * Advances a scaled and a real clock together, once per frame, and reads them through the current
 * engine. A new time scale affects game time from the next Advance.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace ng {

void TimeState::Advance(double realSeconds) {
    unscaledDeltaTime = static_cast<float>(realSeconds);
    frameSeconds = realSeconds;
    deltaTime = static_cast<float>(realSeconds * timeScale);
    unscaledTime += realSeconds;
    // Adds the double product, not the rounded deltaTime, so float error does not build up.
    time += realSeconds * timeScale;
    ++frameCount;
}

double Time::time() { return Engine::Current().Clock().time; }
double Time::unscaledTime() { return Engine::Current().Clock().unscaledTime; }
float Time::deltaTime() { return Engine::Current().Clock().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().Clock().unscaledDeltaTime; }
float Time::timeScale() { return Engine::Current().Clock().timeScale; }
// Negative scales become 0, so game time cannot run backwards through this setter.
void Time::SetTimeScale(float scale) { Engine::Current().Clock().timeScale = scale < 0 ? 0 : scale; }
double Time::timeSinceLevelLoad() {
    const TimeState& clock = Engine::Current().Clock();
    return clock.time - clock.sceneLoadTime;
}
int64_t Time::frameCount() { return Engine::Current().Clock().frameCount; }

} // namespace ng
