/*
 * Sends the dog to a piece of meat when it enters the volume with a clear line to its eyes.
 * OnTriggerEnter sifts the visitor by tag, component and ray, then tells the dog, locks the pickup
 * and starts the routine that hides the piece.
 */
#include "game/monsters/MeatDogTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/MessageIds.h"
#include "game/monsters/DogManager.h"
#include "game/pickups/Meat.h"

namespace ng {

void MeatDogTrigger::Awake() {
    if (!parent) parent = Handle<GameObject>(gameObject().Parent() ? gameObject().Parent() : &gameObject());
    if (!meatInteraction && parent) meatInteraction = Handle<Meat>(parent->GetComponent<Meat>());
}

void MeatDogTrigger::OnTriggerEnter(Collider& other) {
    GameObject& visitor = other.gameObject();
    if (!visitor.CompareTag("Enemy")) return;
    DogManager* dog = visitor.GetComponent<DogManager>();
    PhysicsWorld* physics = PhysicsWorld::TryCurrent();
    if (!dog || !dog->raycastOrigin || !physics) return;

    const Vector3 from = transform().Position();
    dirVector = dog->raycastOrigin->Position() - from;
    // Triggers are ignored, or a volume such as this one could stop the ray before the dog.
    const auto hit = physics->Raycast(from, dirVector, SightDistance, layerMask, QueryTriggers::Ignore);
    static const int enemyLayer = Layers::NameToLayer("Enemy");
    if (!hit || !hit->gameObject || hit->gameObject->layer() != enemyLayer) return; // too far, or a wall between

    Messenger::Post(MessageIds::MeatReachedDog);
    if (GameObject* piece = parent.Get()) dog->GoForTheMeatPiece(piece->transform());
    // From here the player can no longer take the piece the dog is heading for.
    if (Meat* meat = meatInteraction.Get()) meat->canBeCollected = false;
    StartRoutine(Disappear());
}

Routine MeatDogTrigger::Disappear() {
    co_await WaitForSeconds(DisappearSeconds);
    // The handle is asked again, since the piece may have gone during the wait.
    if (GameObject* piece = parent.Get()) piece->SetActive(false);
}

} // namespace ng
