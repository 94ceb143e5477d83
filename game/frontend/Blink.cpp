/*
 * Chase messages set one flag, and Update turns it into a label that toggles at the blinking
 * interval. The session's enemy is read once in Awake, so it must be chosen before then.
 */
#include "game/frontend/Blink.h"

#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void Blink::Awake() {
    lastToggle = Time::time();
    countChases = GameSession::enemy == Enemy::Double;
    Messenger::AddObserver(this, MessageIds::EnemyChasingChanged, [this](bool on) { OnChasingChanged(on); });
}

void Blink::OnChasingChanged(bool on) {
    if (!countChases) {
        chasing = on;
        return;
    }
    // Two monsters report their chases separately; a stray end never drives the count negative.
    if (on) {
        // Example: on, on, off leaves one chase and the blinking goes on; the second off ends it.
        ++chases;
    } else if (chases > 0) {
        --chases;
    }
    chasing = chases > 0;
}

void Blink::Update() {
    if (!run) return;
    if (!chasing) {
        // The chase may end in the visible half of a blink, so the label is switched off here.
        if (run->enabled()) run->SetEnabled(false);
        return;
    }
    const double now = Time::time();
    if (now - lastToggle >= blinkingInterval) {
        lastToggle = now;
        run->SetEnabled(!run->enabled());
    }
}

} // namespace ng
