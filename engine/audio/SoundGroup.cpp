/*
 * Finds, adds, replaces and removes the variations a group owns.
 */
#include "engine/audio/SoundGroup.h"

#include <algorithm>

namespace ng {

SoundVariation* SoundGroup::Find(std::string_view name) const {
    for (const auto& variation : variations) {
        if (variation->name == name) return variation.get();
    }
    return nullptr;
}

SoundVariation& SoundGroup::Put(std::string_view name, AudioClip clip, VariationSettings settings) {
    SoundVariation* variation = Find(name);
    if (!variation) {
        variations.push_back(std::make_unique<SoundVariation>());
        variation = variations.back().get();
        variation->name = std::string(name);
    }
    // A replaced variation keeps its address and its clip's, under which the OpenAL backend caches
    // a buffer, so ForgetClip must come first.
    variation->clip = std::move(clip);
    variation->settings = settings;
    return *variation;
}

void SoundGroup::Remove(const SoundVariation& variation) {
    // Matches by address, not name, and destroys the clip as well.
    std::erase_if(variations, [&](const std::unique_ptr<SoundVariation>& held) { return held.get() == &variation; });
}

} // namespace ng
