/*
 * Waits out the delay in a routine and then loads `next`; an empty `next` is logged and no load is
 * started.
 */
#include "game/frontend/SceneForwarder.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace ng {

void SceneForwarder::Start() {
    if (next.empty()) {
        Log::Warning("a scene forwarder has no scene to go to; it stays");
        return;
    }
    StartRoutine(Forward());
}

Routine SceneForwarder::Forward() {
    co_await WaitForRealSeconds(delaySeconds);
    SceneManager::Current().LoadScene(next);
}

} // namespace ng
