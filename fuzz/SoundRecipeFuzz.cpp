// Any bytes as a sound file (content/sounds/*.json): parsed within the nesting limit, every
// recipe in it read and synthesised, the groups registered with an audio manager that
// plays nothing.

#include "FuzzLog.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/BuiltinSounds.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/audio/synth/SoundRecipeLimits.h"
#include "engine/core/Engine.h"
#include "engine/platform/JsonDocument.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ng::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > ng::SoundRecipeLimits::MaxFileBytes) return 0; // the file reader stops there
    std::string error;
    const auto document = ng::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size),
                                            ng::SoundRecipeLimits::MaxNesting, error);
    if (!document) return 0;
    ng::Engine engine;
    ng::AudioManager manager(engine, ng::CreateAudioBackend(ng::AudioBackendKind::Recording));
    ng::LoadSoundDocument(manager, *document, "fuzz.json");
    return 0;
}
