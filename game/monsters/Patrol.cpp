/*
 * Starts the patrol of the NavAgent on the same object, or logs a warning when the object has
 * none.
 */
#include "game/monsters/Patrol.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/monsters/NavAgent.h"

namespace ng {

void Patrol::Start() {
    if (auto* walker = gameObject().GetComponent<NavAgent>()) {
        walker->Patrol();
    } else {
        Log::Warning(gameObject().name() + ": a patrol without a walker (NavAgent) does nothing");
    }
}

} // namespace ng
