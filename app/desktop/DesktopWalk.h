#pragma once
// A fixed walk through a level, for timing the picture along the same way every time:
// once the level is the active scene it takes the controls and walks the player to the
// centre of each chosen cell in turn (on the floor the player stands on), through the
// scripted input as a player at the keys would, then stands still. With fixed frames the
// walk is the same from run to run.

#include "bot/PathWalker.h"
#include "desktop/DesktopControls.h"

#include <optional>
#include <string>
#include <vector>

namespace ng {
class FirstPersonController;
class GameServices;
} // namespace ng

namespace ng::desktop {

struct WalkCell {
    int column = 0, row = 0;
};

class DesktopWalk {
public:
    // `controls` must have a bot's input; `cells` is not empty.
    DesktopWalk(GameServices& services, DesktopControls& controls, std::vector<WalkCell> cells, std::string levelName);

    // One frame of walking before the engine steps.
    void Step(float deltaTime);

private:
    void Aim(const FirstPersonController& player);

    GameServices& services;
    DesktopControls& controls;
    std::vector<WalkCell> cells;
    std::string levelName;
    float cellSize = 1;
    std::optional<PathWalker> walker;
    size_t next = 0; // the cell walked to
    bool done = false;
};

} // namespace ng::desktop
