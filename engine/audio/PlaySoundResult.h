#pragma once

#include "engine/audio/VoiceId.h"

namespace ng {

struct PlaySoundResult {
    bool played = false;
    VoiceId voice; // invalid when nothing played
};

} // namespace ng
