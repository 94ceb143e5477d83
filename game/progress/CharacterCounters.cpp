/*
 * Keeps the character screen's counters as a flat list of integers, where position alone gives an
 * entry its meaning. Loading replaces the list, topping it up from the defaults, and spending a
 * video writes the whole list back.
 */
#include "game/progress/CharacterCounters.h"

#include "engine/platform/SaveFile.h"
#include "game/core/SettingRange.h"

#include <algorithm>

namespace ng {

void CharacterCounters::Load() {
    std::optional<std::vector<int32_t>> stored = SaveFile::ReadInts(SaveFile::PathFor(FileName));
    // With nothing read, the values already in memory stay.
    if (!stored) return;
    // A short list would leave the video count unread; the defaults fill what is missing.
    const CharacterCounters defaults;
    const size_t kept = stored->size();
    // A stored list of just {0} has kept = 1, grows to three entries and becomes {0, 2, 2}. A
    // longer list passes through whole.
    if (kept < defaults.tim.size()) {
        stored->resize(defaults.tim.size());
        std::copy(defaults.tim.begin() + static_cast<std::ptrdiff_t>(kept), defaults.tim.end(),
                  stored->begin() + static_cast<std::ptrdiff_t>(kept));
    }
    tim = std::move(*stored);
}

bool CharacterCounters::Save() const { return SaveFile::WriteInts(SaveFile::PathFor(FileName), tim); }

void CharacterCounters::UseVideo() {
    tim[VideosLeftEntry] = SettingRanges::Count.Add(tim[VideosLeftEntry], -1);
    Save();
}

} // namespace ng
