#pragma once

#include "engine/audio/AudioClip.h"

#include <string_view>

namespace ng {

// Who asks for a voice. Only a recording backend keeps the names; a device ignores them.
struct VoiceRequest {
    const AudioClip* clip = nullptr;
    std::string_view group;
    std::string_view variation;
    bool followsTransform = false;
};

} // namespace ng
