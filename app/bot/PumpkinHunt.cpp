/*
 * Decides whether the running pumpkin is worth walking to now. Begin finds it and forgets earlier
 * sightings; Worth then answers from its state, the monster's distance, the bot's sight and the
 * mesh. A sitting pumpkin is remembered once seen, while a waiting one must be in view at each
 * call.
 */
#include "bot/PumpkinHunt.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/navigation/NavMesh.h"
#include "game/monsters/RunningPumpkinFSM.h"

namespace ng {

void PumpkinHunt::Begin(Scene& scene) {
    pumpkin = Handle<RunningPumpkinFSM>(scene.FindObjectOfType<RunningPumpkinFSM>());
    seenSitting = false;
}

bool PumpkinHunt::Reachable(Vector3 from, Vector3 to) {
    // A path that is found but not complete stops short of the goal, so it does not count.
    return navMesh.CalculatePath(from, to, route) && route.status == PathStatus::Complete;
}

GameObject* PumpkinHunt::Worth(Vector3 here, const std::function<bool(const GameObject&)>& sees, const GameObject* monster,
                               float keepAway) {
    RunningPumpkinFSM* it = pumpkin.Get();
    if (!it || !it->gameObject().activeInHierarchy()) return nullptr;
    GameObject& object = it->gameObject();
    const Vector3 at = object.transform().Position();
    if (monster && Vector3::Distance(monster->transform().Position(), at) < keepAway) return nullptr;
    if (it->state != RunningPumpkinFSM::State::Sitting) {
        seenSitting = false; // wherever it sits next has to be seen first
        const bool herd = it->state == RunningPumpkinFSM::State::WaitingForPlayer && Vector3::Distance(here, at) < HerdWithin &&
                          sees(object) && Reachable(here, at);
        return herd ? &object : nullptr;
    }
    if (!seenSitting) {
        if (!sees(object)) return nullptr;
        seenSitting = true;
        // Worked out from where the bot stood at first sight and kept until the pumpkin is found
        // in another state.
        reachable = Reachable(here, at);
    }
    return reachable ? &object : nullptr;
}

} // namespace ng
