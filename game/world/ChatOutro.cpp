/*
 * Shows the one variant that matches the session's enemy, types out its lines and runs a timed
 * routine beside them. Start must come first: it fills the chatText handle through which LoadMenu
 * later silences the typing. LoadMenu then asks NextScene where to go.
 */
#include "game/world/ChatOutro.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/core/MyScenes.h"
#include "game/world/ChatLines.h"

namespace ng {

namespace {
constexpr const char* ChatSounds = "Chat";
} // namespace

void ChatOutro::Start() {
    const Enemy enemy = GameSession::enemy;
    const Handle<GameObject>* shown = enemy == Enemy::Daruro ? &daruro : enemy == Enemy::Charlie ? &charlie : &goodBoy;
    for (const Handle<GameObject>* variant : {&daruro, &charlie, &goodBoy}) {
        // Compares the addresses of the handles, not what they hold, so one variant is chosen even
        // when some handles are empty.
        if (GameObject* object = variant->Get()) object->SetActive(variant == shown);
    }
    if (GameObject* object = shown->Get()) chatText = Handle<ChatLines>(object->GetComponent<ChatLines>());
    PrepareForChat(applyVolume);
    if (ChatLines* lines = chatText.Get()) lines->StartTyping(ChatSounds);
    StartRoutine(Voices());
}

Routine ChatOutro::Voices() {
    co_await WaitForRealSeconds(TapAfter);
    if (GameObject* tap = tapToContinue.Get()) tap->SetActive(true);
    // Counted from the end of the first wait: the voice comes 1 + 13 = 14 real seconds after the
    // start.
    co_await WaitForRealSeconds(MonsterSoundAfter);
    const Enemy enemy = GameSession::enemy;
    if (enemy != Enemy::Daruro && enemy != Enemy::Charlie) co_return;
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound(ChatSounds, 1, enemy == Enemy::Daruro ? "mmm" : "mmmCharlie");
}

std::string_view ChatOutro::NextScene() {
    const Level level = GameSession::level;
    if (level == Level::HOSPITALv2 || level == Level::FOREST || level == Level::Factory) {
        // This changes the session, so a second call would find the Mansion and return the other
        // scene. The leaving flag in LoadMenu keeps repeated taps from doing that.
        GameSession::level = Level::Mansion;
        return MyScenes::WIN;
    }
    return MyScenes::INTERSTITIAL_AD;
}

void ChatOutro::LoadMenu() {
    if (leaving) return;
    leaving = true;
    if (ChatLines* lines = chatText.Get()) lines->StopTyping();
    SceneManager::Current().LoadScene(NextScene());
}

} // namespace ng
