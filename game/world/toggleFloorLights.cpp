/*
 * Answers only to colliders tagged "Player", lighting one floor before darkening the other; an
 * empty handle is skipped.
 */
#include "game/world/toggleFloorLights.h"

#include "engine/physics/Collider.h"

namespace ng {

void toggleFloorLights::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameObject* floor = floorToActivate.Get()) floor->SetActive(true);
    if (GameObject* floor = floorToDeactivate.Get()) floor->SetActive(false);
}

} // namespace ng
