/*
 * Turns a backend kind into a newly built backend that the caller owns.
 */
#include "engine/audio/CreateAudioBackend.h"

#include "engine/audio/openal/OpenALAudioBackend.h"
#include "engine/audio/recording/RecordingAudioBackend.h"

namespace ng {

std::unique_ptr<AudioBackend> CreateAudioBackend(AudioBackendKind kind) {
    switch (kind) {
    case AudioBackendKind::Recording: return std::make_unique<RecordingAudioBackend>();
    case AudioBackendKind::OpenAL: return std::make_unique<OpenALAudioBackend>();
    case AudioBackendKind::Timing:
        // Keeps no log, and KeepsSamples() answers false.
        return std::make_unique<RecordingAudioBackend>(RecordingAudioBackend::DefaultCapacity, false, false);
    }
    // Reached only by a value outside the listed cases.
    return std::make_unique<RecordingAudioBackend>();
}

} // namespace ng
