/*
 * Gives a monster its voice from its catalog record and decides when it may be heard. Awake
 * subscribes to the messages and fills in group, interval and caption; Start either hands over to
 * the custom voice or finds the heart and the warning; from then on Update feeds the timed rules.
 * A look through the monster's eyes goes past those rules and starts or cuts the voice directly.
 * Nothing sounds here before ActivateEnemy has set isActive.
 */
#include "game/monsters/EnemySounds.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/Localization.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/EnemyCustomSounds.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/PersistentCustomDaruroAudio.h"
#include "game/player/PlayerManager.h"

namespace ng {

namespace {

// What each monster's voice says, as the HUD and the captions show it.
std::string VoiceLineOf(Enemy monster) {
    // The text is looked up once, at Awake, and kept; a monster without a case of its own hums.
    switch (monster) {
    case Enemy::Charlie: return Localization::Get("MonsterLineRasp");
    case Enemy::Dog: return Localization::Get("MonsterLineGrowl");
    case Enemy::Witch: return Localization::Get("MonsterLineCackle");
    case Enemy::sceleton: return Localization::Get("MonsterLineRattle");
    case Enemy::Sorcerer: return Localization::Get("MonsterLineChant");
    case Enemy::GhostW: return Localization::Get("MonsterLineWail");
    case Enemy::Scarecrow: return Localization::Get("MonsterLineCaw");
    case Enemy::Scorpion: return Localization::Get("MonsterLineHiss");
    case Enemy::Demon: return Localization::Get("MonsterLineRoar");
    case Enemy::Rat: return Localization::Get("MonsterLineSqueak");
    case Enemy::Freak: return Localization::Get("MonsterLineGroan");
    case Enemy::Eye: return Localization::Get("MonsterLineDrone");
    default: return Localization::Get("MonsterLineHum");
    }
}

} // namespace

void EnemySounds::Awake() {
    Messenger::AddObserver(this, MessageIds::ActivateEnemy, [this] { isActive = true; });
    Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool on) { OnVisionChanged(on); });
    // The voice and its interval come with the monster's data, found by the object's name.
    if (const MonsterRecord* monster = MonsterCatalog::Shipped().FindObject(gameObject().name())) {
        soundVariationName = monster->voice.group;
        interval = monster->voice.interval;
        rules.voiceLine = VoiceLineOf(monster->enemy);
    }
}

void EnemySounds::Start() {
    if (GameSession::enemy == Enemy::Custom && PersistentCustomDaruroAudio::Recorded() && enemyCustomSounds) {
        enemyCustomSounds->SetEnabled(true);
        SetEnabled(false);
        return;
    }
    // Without a heart playerT stays null, and the rules then leave out only the breathing.
    if (GameObject* heart = PlayerManager::Instance()->Heart()) playerT = &heart->transform();
    rules.Start();
}

void EnemySounds::Update() {
    if (!isActive || !enemyT || soundVariationName.empty()) return;
    rules.Update(soundVariationName, interval, *enemyT, playerT);
}

void EnemySounds::OnVisionChanged(bool on) {
    if (!isActive || !enemyT || soundVariationName.empty()) return;
    if (on) {
        // The timer is not touched: with an interval of 6.2 and the last voice at 10, a look at 12
        // plays at once and the timed voice still comes after 16.2.
        rules.PlayVoice(soundVariationName, *enemyT);
    } else if (AudioManager* audio = AudioManager::TryCurrent()) {
        audio->StopAllOfSound(soundVariationName);
    }
}

} // namespace ng
