#pragma once
// The voice the player recorded for the custom monster in the menu. It lives for the
// running process only: the holder is kept across scene loads, and nothing is saved.

#include "engine/audio/AudioClip.h"
#include "game/core/CustomSingleton.h"

#include <optional>

namespace ng {

class PersistentCustomDaruroAudio : public CustomSingleton<PersistentCustomDaruroAudio> {
public:
    // The recording; nullptr before the player has made one.
    const AudioClip* GetCustomDaruroSound() const { return customDaruroSound ? &*customDaruroSound : nullptr; }
    void SetCustomDaruroSound(AudioClip clip) { customDaruroSound = std::move(clip); }

    // The recording of this process, without making a holder when there is none.
    static const AudioClip* Recorded();

    void Awake() override;

private:
    std::optional<AudioClip> customDaruroSound;
};

} // namespace ng
