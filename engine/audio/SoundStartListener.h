#pragma once
// Told of every sound the audio manager starts, right after it starts: what captions,
// overlays and tools hang on the audio without the code that plays each sound knowing.

#include "engine/core/Math.h"

#include <string_view>

namespace ng {

struct StartedSound {
    std::string_view group;
    std::string_view variation;
    bool spatial = false; // false for 2D sounds (menus, music, a voice in the head)
    Vector3 position;     // where it starts; zero for a 2D sound
};

class SoundStartListener {
public:
    virtual ~SoundStartListener() = default;
    // Runs inside the play call: it must not play or stop sounds itself.
    virtual void OnSoundStarted(const StartedSound& sound) = 0;
};

} // namespace ng
