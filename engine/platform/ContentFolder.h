#pragma once
// The read-only game content shipped with the build (localization tables and the like).

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

// What a content folder holds of one kind: its regular files, and what stands there under
// such a name without being one.
struct ContentListing {
    std::vector<std::filesystem::path> files; // sorted by name, so every machine reads them in one order
    std::vector<std::pair<std::filesystem::path, std::string>> skipped; // with why: "a named pipe", "a folder"...
    std::string error; // when the folder could not be listed, or only in part
};

class ContentFolder {
public:
    // An empty path removes the override.
    static void SetOverride(std::filesystem::path path);

    // Override, else NIGHTGLASS_CONTENT_DIR, else the source tree's content folder baked in
    // at build time (so a developer build runs straight from the build directory).
    static std::filesystem::path Get();

    // The regular files of `folder` whose names end in `extension` (".json"), judged by their
    // own status: a link is not followed and a named pipe or a device never opened, so none
    // can hang or crash a start. At most MaxEntries entries are looked at.
    static ContentListing List(const std::filesystem::path& folder, std::string_view extension);
    static constexpr int MaxEntries = 4096;
};

} // namespace ng
