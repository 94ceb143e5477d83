#pragma once
// Z saves a picture of the screen at five times its size, for shots of a room at print
// size: "room_{0}.png" in the data folder, with a running index. An index whose file is
// already there (from an earlier level or run) is skipped, so no shot replaces another.

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

#include <filesystem>

namespace ng {

class AdHocScreenshots : public Component {
public:
    static constexpr KeyCode Key = KeyCode::Z;
    static constexpr int Scale = 5;

    int screenshotIndex = 0;

    // Asks for the next shot now, as the key does.
    void TakeScreenshot();

    void Update() override;

private:
    std::filesystem::path NextFile();
};

} // namespace ng
