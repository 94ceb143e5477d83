/*
 * Turns game messages and the end of a sprint into calls to Say, which picks the source and plays
 * it. Awake hooks up the messages, and Update watches the controller for the frame in which
 * running ends. The `caught` flag, set and cleared by messages, keeps panting and new sighs away
 * while it is on.
 */
#include "game/monsters/PlayerVoice.h"

#include "engine/character/FirstPersonController.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"
#include "game/monsters/SoundSource.h"
#include "game/player/PlayerManager.h"

namespace ng {

void PlayerVoice::Awake() {
    Messenger::AddObserver(this, MessageIds::PlayerCaught, [this] {
        // A chase that has just ended may have a sigh waiting, which would otherwise cut into the
        // scream.
        StopRoutine(relief);
        relief = {};
        caught = true;
        Say(Moment::Caught);
    });
    Messenger::AddObserver(this, MessageIds::PlayerRevived, [this] { caught = false; });
    Messenger::AddObserver(this, MessageIds::EnemyChasingChanged, [this](bool chasing) {
        if (chasing) {
            Say(Moment::Startled);
        } else if (IsActiveAndEnabled() && !caught) {
            // Restarts the delay, so at most one sigh is waiting.
            StopRoutine(relief);
            relief = StartRoutine(SighOnceSafe());
        }
    });
}

void PlayerVoice::Start() {
    if (!controller) controller = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
}

Routine PlayerVoice::SighOnceSafe() {
    co_await WaitForSeconds(ReliefDelaySeconds);
    relief = {};
    Say(Moment::Relieved);
}

void PlayerVoice::Say(Moment moment) {
    // Startled is 4, so its pair is 2 and its index is 4 or 5, depending on that pair's flag.
    const auto pair = static_cast<size_t>(moment) / 2;
    const size_t index = static_cast<size_t>(moment) + (secondTake[pair] ? 1 : 0);
    secondTake[pair] = !secondTake[pair];
    if (index >= sours.size() || !sours[index]) return;
    // One voice: what he says now cuts off what he was saying.
    for (SoundSource* source : sours) {
        if (source) source->Stop();
    }
    sours[index]->Play();
}

void PlayerVoice::Update() {
    const FirstPersonController* body = controller.Get();
    const bool running = body && body->IsStateActive("Run");
    if (wasRunning && !running && !caught) Say(Moment::Exhausted);
    wasRunning = running;
}

} // namespace ng
