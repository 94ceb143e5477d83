#pragma once
// A named set of interchangeable sounds (the variations) with shared settings. Variations
// live behind stable pointers so playing voices can refer to them while others are added.

#include "engine/audio/SoundGroupSettings.h"
#include "engine/audio/SoundVariation.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class SoundGroup {
public:
    SoundGroup(std::string name, SoundGroupSettings settings) : groupName(std::move(name)), groupSettings(settings) {}

    const std::string& Name() const { return groupName; }
    const SoundGroupSettings& Settings() const { return groupSettings; }
    SoundGroupSettings& MutableSettings() { return groupSettings; }

    const std::vector<std::unique_ptr<SoundVariation>>& Variations() const { return variations; }
    SoundVariation* Find(std::string_view name) const;
    // Adds a variation, or replaces the clip and settings of one with the same name.
    SoundVariation& Put(std::string_view name, AudioClip clip, VariationSettings settings);
    void Remove(const SoundVariation& variation);

private:
    std::string groupName;
    SoundGroupSettings groupSettings;
    std::vector<std::unique_ptr<SoundVariation>> variations;
};

} // namespace ng
