/*
 * Thins out the placed eyes at the start and keeps the stock the player spends. Pick-ups, extra
 * eyes and rewards change `eyesAvailable` and UseEye takes from it, each followed by
 * EyesCountChanged, while the delayed ResetStock writes the counter text itself. `eyesCollected`
 * is separate: it grows with pick-ups, is not lowered by use, and decides when AllEyesCollected
 * goes out.
 */
#include "game/pickups/EyesManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/messaging/MessageBus.h"
#include "engine/ui/Text.h"
#include "game/core/CustomEvents.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/core/Utils.h"
#include "game/player/PlayerManager.h"
#include "game/world/FloorManager.h"

#include <array>

namespace ng {

void EyesManager::Awake() {
    Messenger::AddObserver(this, MessageIds::EyePickedUp, [this] { AddEye(); });
    Messenger::AddObserver(this, MessageIds::ExtraEyesStarted, [this] { ExtraEyesEffect(); });
}

void EyesManager::Start() {
    PlaceEyes();
    StartRoutine(ResetStock());
}

void EyesManager::PlaceEyes() {
    std::vector<GameObject*> eyes = GameObject::FindGameObjectsWithTag("eyes");
    // The loop keeps eyes in list order, so the shuffle decides which ones stay.
    Utils::Shuffle(eyes);
    const FloorManager* floors = FloorManager::Instance();
    // Whole-number division drops the remainder: 10 eyes over 3 floors, for instance, would allow
    // 3 on each and 9 in all.
    const int perFloor = eyesToCollect / FloorCount;
    std::array<int, FloorCount> tally{};
    int kept = 0;
    for (GameObject* eye : eyes) {
        if (kept >= eyesToCollect) {
            eye->SetActive(false);
            continue;
        }
        const int floor = floors->GetFloor(eye->transform().Position());
        // The floor serves directly as an index, so it has to lie between 0 and FloorCount - 1.
        int& onFloor = tally[static_cast<size_t>(floor)];
        if (onFloor < perFloor) {
            ++onFloor;
            ++kept;
        } else {
            // This floor's share is full; later eyes on other floors can still be kept.
            eye->SetActive(false);
        }
    }
}

Routine EyesManager::ResetStock() {
    co_await WaitForSeconds(ResetDelay);
    if (Text* text = counterText.Get()) text->text = "0";
    eyesAvailable = 0;
}

void EyesManager::PlayEyeSound(float volume) {
    AudioManager* audio = AudioManager::TryCurrent();
    GameObject* player = PlayerManager::Instance()->Player();
    if (audio && player) audio->PlaySound3DAtTransform("fx", player->transform(), volume, "eye");
}

void EyesManager::AddEye() {
    ++eyesAvailable;
    PlayEyeSound(0.45f);
    // Posted after the stock has changed, because the HUD label reads the new number back from
    // this manager.
    Messenger::Post(MessageIds::EyesCountChanged);
    ++eyesCollected;
    GameSession::eyesCollectedThisRun = eyesCollected;
    CustomEvents::SendEvent("Eye collected");
    // Respawned eyes (endless mode) count on past the placed number; the achievement's
    // message goes out once.
    if (eyesCollected == eyesToCollect && !allEyesAnnounced) {
        allEyesAnnounced = true;
        Messenger::Post(MessageIds::AllEyesCollected);
    }
}

void EyesManager::UseEye() {
    // Callers check the stock first; a stray call never drives it below zero.
    if (eyesAvailable <= 0) return;
    --eyesAvailable;
    Messenger::Post(MessageIds::EyesCountChanged);
    // The run's flag and the event are set off by the first use alone.
    if (firstUseOfEye) {
        firstUseOfEye = false;
        GameSession::eyeUsedThisRun = true;
        CustomEvents::SendEvent("First eye used");
    }
    ++eyesCounter;
}

void EyesManager::ExtraEyesEffect() {
    eyesAvailable += 5;
    PlayEyeSound(1.0f);
    Messenger::Post(MessageIds::EyesCountChanged);
}

void EyesManager::AddRewardedEyes() {
    // Sets the stock to 3 whatever it held, unlike ExtraEyesEffect, which adds 5 to it.
    eyesAvailable = 3;
    Messenger::Post(MessageIds::EyesCountChanged);
}

void EyesManager::AddRewardedEyes2() {
    eyesAvailable = 0;
    Messenger::Post(MessageIds::EyesCountChanged);
}

} // namespace ng
