#pragma once
// The audio manager's record of one playing sound (internal to the manager).

#include "engine/audio/SoundGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace ng {

struct ActiveVoice {
    SoundGroup* group = nullptr;
    const SoundVariation* variation = nullptr;
    // The object the sound was played at or follows; empty for a sound at a point or 2D.
    Handle<GameObject> anchor;
    uint64_t order = 0;        // start order: the smallest is the oldest
    uint32_t generation = 1;
    int backendVoice = -1;
    float callVolume = 1;
    bool inUse = false;
    bool follows = false;
    bool playlist = false;
};

} // namespace ng
