#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioBackendKind.h"

#include <memory>

namespace ng {

// OpenAL on a machine without a sound device logs one line and plays silently, keeping
// the same voice timing as the recording backend, so the game runs the same either way.
std::unique_ptr<AudioBackend> CreateAudioBackend(AudioBackendKind kind);

} // namespace ng
