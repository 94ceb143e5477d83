#pragma once
// Where the coin video's cool-down is kept between launches: the date of the next video
// as ISO 8601 UTC text under the obscured "NEXT_VIDEO"; empty when a video may be watched.

#include <string>
#include <string_view>

namespace ng {

class NextVideoStore {
public:
    static std::string Load();
    static void Save(std::string_view text);
};

} // namespace ng
