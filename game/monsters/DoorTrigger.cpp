#include "game/monsters/DoorTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/Collider.h"
#include "game/core/MessageIds.h"
#include "game/monsters/EnemyParent.h"

namespace ng {

void DoorTrigger::OnTriggerEnter(Collider& other) {
    // The collider may sit on a child of the monster (a limb, a head).
    const EnemyParent* monster = other.gameObject().GetComponentInParent<EnemyParent>();
    if (!monster) return;
    Messenger::Post(MessageIds::DoorTriggered, monster->gameObject().name());
}

} // namespace ng
