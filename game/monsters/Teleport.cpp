/*
 * Moves the player rig to a randomly drawn gate when something tagged "Player" enters the trigger.
 * Start has to run first, as it finds the gates and the rig.
 */
#include "game/monsters/Teleport.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "game/player/PlayerManager.h"

namespace ng {

namespace {
void PlayAt(std::string_view variation, Transform& where) {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform("fx", where, 1, variation);
}
} // namespace

void Teleport::Start() {
    exitGates = GameObject::FindGameObjectsWithTag("MansionPortal");
    if (exitGates.empty()) Log::Warning(gameObject().name() + ": no \"MansionPortal\" gate to throw the player to");
    if (PlayerManager* players = PlayerManager::Instance()) player = Handle<GameObject>(players->Player());
    PlayAt("teleportLoop", transform());
}

void Teleport::OnTriggerEnter(Collider& other) {
    // This also keeps the draw below from running on an empty list.
    if (!other.gameObject().CompareTag("Player") || exitGates.empty() || !player) return;
    PlayAt("teleportJump", transform());
    // Relies on Range leaving out its upper bound: three gates give index 0, 1 or 2.
    GameObject* gate = exitGates[static_cast<size_t>(Random::Range(0, static_cast<int>(exitGates.size())))];
    // The stored rig is moved, whichever tagged collider came in.
    player->transform().SetPosition(gate->transform().Position());
}

} // namespace ng
