/*
 * Fires the animator's "highlight" trigger on each SprintChanged message, whichever value it
 * carries; without an animator the message has no effect.
 */
#include "game/player/SprintAnimatorHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"

namespace ng {

void SprintAnimatorHandler::Awake() {
    if (!animator) animator = gameObject().GetComponent<Animator>();
    Messenger::AddObserver(this, MessageIds::SprintChanged, [this](bool) {
        if (animator) animator->SetTrigger("highlight");
    });
}

} // namespace ng
