#pragma once
// The volumes as the audio manager hears them. The music and sound sliders share the one
// stored volume ("musicVolume"); the desktop's master volume ("masterVolume") multiplies
// the audio manager's master volume on top of it, so it turns everything down at once.

namespace ng {
class AudioManager;
}

namespace ng::SoundOptions {

// 0..1; a stored value out of range is clamped (with a log line).
float MasterVolume();
void SetMasterVolume(float volume);

// The audio manager's master volume for this sound volume: times the master option.
void ApplyMaster(AudioManager& audio, float soundVolume);
// The master and playlist volumes from the stored values, as a game or level start sets them.
void ApplyStored(AudioManager& audio);

} // namespace ng::SoundOptions
