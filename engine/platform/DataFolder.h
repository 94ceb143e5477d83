#pragma once
// Where the game keeps what must survive a restart: preferences, the obscured store's key,
// the analytics log. One folder per user, chosen once per run.

#include <filesystem>

namespace ng {

class DataFolder {
public:
    // The app calls this for `--data-dir`; it wins over every environment setting.
    // An empty path removes the override. Takes effect at the next Get().
    static void SetOverride(std::filesystem::path path);

    // Resolution order: override, NIGHTGLASS_DATA_DIR, $XDG_DATA_HOME/nightglass,
    // ~/.local/share/nightglass. The folder is created (with parents) the first time;
    // if that fails it is logged and the path is still returned, so callers fail on
    // their own open and log what they lost.
    static std::filesystem::path Get();

    // Forgets the resolved folder and the override (tests, switching profiles).
    static void Reset();
};

} // namespace ng
