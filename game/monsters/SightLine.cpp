/*
 * Answers a sight check with a single raycast and leaves the eye-to-heart vector and the hit in
 * the caller's variables.
 */
#include "game/monsters/SightLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace ng::SightLine {

bool SeesPlayer(Vector3 origin, const Transform* heart, uint32_t layers, Vector3& direction, std::optional<RaycastHit>& hit) {
    static const int localPlayerLayer = Layers::NameToLayer("LocalPlayer");
    PhysicsWorld* physics = PhysicsWorld::TryCurrent();
    if (!heart || !physics) return false;
    // Both outputs are written only past the guard, so after an early false they still hold what
    // the caller had.
    direction = heart->Position() - origin;
    hit = physics->Raycast(origin, direction, Distance, layers, QueryTriggers::Ignore);
    return hit && hit->gameObject && hit->gameObject->layer() == localPlayerLayer;
}

} // namespace ng::SightLine
