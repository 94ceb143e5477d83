/*
 * Starts a clip through the audio manager and keeps the voice of the last successful start, which
 * Stop and IsPlaying then work on.
 */
#include "game/monsters/SoundSource.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"

namespace ng {

bool SoundSource::Play() {
    AudioManager* audio = AudioManager::TryCurrent();
    if (clip.Empty() || !audio || !IsActiveAndEnabled()) return false;
    const PlaySoundResult result = spatial ? audio->PlaySound3DFollowTransform(clip.group, transform(), volume, clip.variation)
                                           : audio->PlaySound(clip.group, volume, clip.variation);
    // A failed start leaves the earlier voice in place, so Stop can still reach it.
    if (result.played) voice = result.voice;
    return result.played;
}

void SoundSource::Stop() {
    if (!voice.IsValid()) return;
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->StopVoice(voice);
    // Forgotten even when there is no audio manager to stop it.
    voice = {};
}

bool SoundSource::IsPlaying() const {
    const AudioManager* audio = AudioManager::TryCurrent();
    return voice.IsValid() && audio && audio->IsVoicePlaying(voice);
}

void SoundSource::OnDisable() { Stop(); }

} // namespace ng
