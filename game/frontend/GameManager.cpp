/*
 * Sets the frame rate and ties the menu's music to this component's life.
 */
#include "game/frontend/GameManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/platform/Application.h"
#include "game/frontend/SoundOptions.h"

namespace ng {

namespace {
constexpr const char* MenuGroup = "Menu";
constexpr const char* MenuSound = "Menu";
} // namespace

void GameManager::Start() {
    Application::SetTargetFrameRate(TargetFrameRate);
    AudioManager* audio = AudioManager::TryCurrent();
    // The frame rate is already set by now; only the sound is skipped.
    if (!audio) return;
    audio->PlaySound(MenuGroup, 1.0f, MenuSound);
    SoundOptions::ApplyStored(*audio);
}

void GameManager::OnDestroy() {
    // Asked for anew, as no audio manager may be running at teardown.
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->StopAllOfSound(MenuGroup);
}

} // namespace ng
