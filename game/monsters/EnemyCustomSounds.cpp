/*
 * Plays the recorded voice for the custom monster: Start adds the recording to its sound group and
 * finds both ends of the distance, and Update passes them to the shared sound rules once the
 * monster is activated.
 */
#include "game/monsters/EnemyCustomSounds.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/EnemyParent.h"
#include "game/monsters/PersistentCustomDaruroAudio.h"
#include "game/player/PlayerManager.h"

namespace ng {

void EnemyCustomSounds::Start() {
    const AudioClip* recording = PersistentCustomDaruroAudio::Recorded();
    if (GameSession::enemy != Enemy::Custom || !recording) return;
    // Kept as a flag because EnemyManager turns the session's monster to Daruro shortly after
    // level start, so Update could not ask again.
    customVoice = true;
    if (GameObject* heart = PlayerManager::Instance()->Heart()) playerT = &heart->transform();
    Messenger::AddObserver(this, MessageIds::ActivateEnemy, [this] { isActive = true; });
    if (EnemyParent* monster = EnemyManager::Instance()->CurrentEnemy()) enemyT = monster->raycastOrigin;
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->AddVariation(soundGroupName, VariationName, *recording);
    rules.voiceLine = Localization::Get("MonsterLineCustom");
    rules.Start();
}

void EnemyCustomSounds::Update() {
    // enemyT is dereferenced below, so it must be set.
    if (!customVoice || !isActive || !enemyT) return;
    rules.Update(soundGroupName, interval, *enemyT, playerT);
}

} // namespace ng
