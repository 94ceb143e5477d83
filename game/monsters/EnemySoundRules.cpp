/*
 * Turns each frame of an awake monster into sound and warning. Update stops unless the monster
 * shares the player's floor, then plays the voice when its time has come, and last sets blink and
 * breath by closeness. Both times of the last plays carry over between frames.
 */
#include "game/monsters/EnemySoundRules.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/messaging/MessageBus.h"
#include "game/core/MessageIds.h"
#include "game/frontend/Blink.h"
#include "game/world/FloorManager.h"

namespace ng {

void EnemySoundRules::Start() {
    if (!blink) blink = Handle<Blink>(FindObjectOfType<Blink>(true));
}

void EnemySoundRules::PlayVoice(std::string_view group, Transform& enemyT) const {
    AudioManager* audio = AudioManager::TryCurrent();
    // The line is posted only for a voice that really played, so no caption shows for a silent
    // monster.
    if (!audio || !audio->PlaySound3DFollowTransform(group, enemyT).played) return;
    Messenger::Post(MessageIds::MonsterSpeaks, voiceLine);
}

void EnemySoundRules::Update(std::string_view group, float interval, Transform& enemyT, Transform* playerT) {
    FloorManager* floors = FloorManager::Instance();
    if (floors->GetFloor(enemyT.Position()) != floors->playerFloor) return;
    const double now = Time::time();
    if (now - lastMonsterSoundStart > interval) {
        PlayVoice(group, enemyT);
        // Set even when nothing played, so a failed voice waits a whole interval too.
        lastMonsterSoundStart = now;
    }
    const bool close = floors->IsEnemyClose();
    if (Blink* warning = blink.Get()) warning->blinkingInterval = close ? CloseBlinkSeconds : FarBlinkSeconds;
    if (close && playerT && now - lastBreathSoundStart > BreathSeconds) {
        if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtTransform(BreathGroup, *playerT);
        lastBreathSoundStart = now;
    }
}

} // namespace ng
