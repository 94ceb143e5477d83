#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"

namespace ng {

void AudioListener::OnEnable() {
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->SetListenerTransform(&transform());
}

void AudioListener::OnDisable() {
    // Only its own ears: another listener may have taken over since.
    AudioManager* audio = AudioManager::TryCurrent();
    if (audio && audio->ListenerObject() == &gameObject()) audio->SetListenerTransform(nullptr);
}

} // namespace ng
