/*
 * Turns pick-up messages into "highlight" triggers on the animators of the eye and meat buttons.
 */
#include "game/pickups/EyeHighlightHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void EyeHighlightHandler::Awake() {
    auto highlightEye = [this] {
        // The handle is resolved at each message, so an animator that is not there is simply
        // skipped.
        if (Animator* animator = eyeButtonAnimator.Get()) animator->SetTrigger("highlight");
    };
    Messenger::AddObserver(this, MessageIds::EyePickedUp, highlightEye);
    Messenger::AddObserver(this, MessageIds::ExtraEyesStarted, highlightEye);
    if (GameSession::enemy == Enemy::Dog) {
        Messenger::AddObserver(this, MessageIds::MeatPickedUp, [this] {
            if (Animator* animator = meatButtonAnimator.Get()) animator->SetTrigger("highlight");
        });
    } else if (Animator* animator = meatButtonAnimator.Get()) {
        // Without the dog nothing here listens for meat, and the button's object is switched off.
        animator->gameObject().SetActive(false);
    }
}

} // namespace ng
