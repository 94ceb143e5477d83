#pragma once
// Names one playing sound. A slot is reused once its sound ends; the generation tells a
// stale id (of a sound that already ended) from the sound now in that slot.

#include <cstdint>

namespace ng {

struct VoiceId {
    uint32_t slot = 0;
    uint32_t generation = 0; // 0 never names a voice

    bool IsValid() const { return generation != 0; }
    bool operator==(const VoiceId&) const = default;
};

} // namespace ng
