/*
 * Loads the configured scene by name, or only logs a warning when the name is empty.
 */
#include "game/frontend/LoadScene.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace ng {

void LoadScene::Load() {
    if (sceneName.empty()) {
        Log::Warning("a scene button has no scene to load");
        return;
    }
    SceneManager::Current().LoadScene(sceneName);
}

} // namespace ng
