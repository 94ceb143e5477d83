#pragma once
// The character screen's saved counters ("savedGame999.gd"): the camera choice, the
// character's position and the rewarded videos left today for the second store. The second
// store spends the videos; the character screen's day check gives them back.

#include <cstdint>
#include <string_view>
#include <vector>

namespace ng {

class CharacterCounters {
public:
    static constexpr std::string_view FileName = "savedGame999.gd";
    static constexpr size_t CameraEntry = 0, CharacterEntry = 1, VideosLeftEntry = 2;

    // First person, the second character, two videos: what a new install starts from.
    std::vector<int32_t> tim{1, 2, 2};

    // Reads the file when there is one; entries it lacks keep their defaults.
    void Load();
    bool Save() const;

    int32_t VideosLeftToday() const { return tim[VideosLeftEntry]; }
    // One video watched: one fewer today, saved at once.
    void UseVideo();
};

} // namespace ng
