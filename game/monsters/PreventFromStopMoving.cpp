/*
 * Counts frame time from a random start up to a limit, switches the cloth's gravity off there and
 * draws a new start. The next Update switches gravity on again before it tests the counter.
 */
#include "game/monsters/PreventFromStopMoving.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Cloth.h"

namespace ng {

void PreventFromStopMoving::Start() {
    cloth = gameObject().GetComponent<Cloth>();
    if (!cloth) Log::Warning(gameObject().name() + ": nothing to keep moving, it has no cloth");
    count = Random::Range(0.0f, StartSpread);
}

void PreventFromStopMoving::Update() {
    if (!cloth) return;
    cloth->useGravity = true;
    if (count >= PauseAfter) {
        cloth->useGravity = false;
        // A draw of 1.5, for example, puts the next pause about 28.5 seconds away.
        count = Random::Range(0.0f, StartSpread);
    }
    count += Time::deltaTime();
}

} // namespace ng
