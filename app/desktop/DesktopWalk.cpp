/*
 * Steers the player from cell to cell, a frame at a time. Step waits for the level and its player,
 * then takes the controls and creates the walker, whose presence marks a walk under way. `done`
 * ends it for good.
 */
#include "desktop/DesktopWalk.h"

#include "app/common/GameServices.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/player/PlayerManager.h"
#include "game/scenes/LevelCatalog.h"

namespace ng::desktop {

DesktopWalk::DesktopWalk(GameServices& services, DesktopControls& controls, std::vector<WalkCell> cells, std::string levelName)
    : services(services), controls(controls), cells(std::move(cells)), levelName(std::move(levelName)) {
    // `this->` matters: the parameter of the same name has been moved from.
    if (const auto level = LevelCatalog::Find(this->levelName)) cellSize = level->file.cellSize;
    else {
        Log::Warning("walk: no level named \"" + this->levelName + "\" to walk through; the controls stay the player's");
        done = true;
    }
}

void DesktopWalk::Step(float deltaTime) {
    if (done) return;
    if (services.scenes().ActiveSceneName() != levelName) {
        // Without a walker the level has not begun, so earlier scenes are waited out.
        if (walker) {
            // The level was left (caught, escaped): the next screen is the player's.
            walker.reset();
            controls.HandToPlayer();
            done = true;
        }
        return;
    }
    PlayerManager* players = PlayerManager::Instance();
    FirstPersonController* player = players ? players->playerHandler() : nullptr;
    if (!player) return;
    if (!walker) {
        controls.HandToBot();
        walker.emplace(*controls.Bot(), services.navMesh());
        Aim(*player);
    }
    if (!walker->Step(*player, deltaTime)) return;
    // After the last cell `next` equals the cell count; `done` then keeps Aim from reading past
    // the end.
    if (++next < cells.size()) {
        Aim(*player);
        return;
    }
    // The last cell: stand there, looking on, until the frames run out.
    controls.Bot()->SetLeftStick({0, 0});
    done = true;
}

// Half a cell is added to reach the centre: with a cellSize of 4, column 2 gives x = 2.5 * 4 = 10.
void DesktopWalk::Aim(const FirstPersonController& player) {
    const WalkCell cell = cells[next];
    const float height = player.transform().Position().y;
    walker->SetTarget({(static_cast<float>(cell.column) + 0.5f) * cellSize, height,
                       (static_cast<float>(cell.row) + 0.5f) * cellSize});
}

} // namespace ng::desktop
