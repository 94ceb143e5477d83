#include "game/monsters/PersistentCustomDaruroAudio.h"

namespace ng {

void PersistentCustomDaruroAudio::Awake() { DontDestroyOnLoad(&gameObject()); }

const AudioClip* PersistentCustomDaruroAudio::Recorded() {
    const AudioClip* clip = HasInstance() ? Instance()->GetCustomDaruroSound() : nullptr;
    // A recording that caught nothing is no voice.
    return clip && !clip->samples.empty() ? clip : nullptr;
}

} // namespace ng
