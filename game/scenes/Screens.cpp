/*
 * Fills the scene manager with the whole chain of scenes, pairing each name with the function that
 * builds it. Nothing is built yet at this point.
 */
#include "game/scenes/Screens.h"

#include "engine/scene/SceneManager.h"
#include "game/core/MyScenes.h"
#include "game/scenes/FlowScenes.h"
#include "game/scenes/LevelCatalog.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ResultScenes.h"

#include <string>

namespace ng::Screens {

void RegisterAll(SceneManager& scenes) {
    // Copies the view into a string, so the registered name does not depend on the constant's
    // storage.
    const auto add = [&scenes](std::string_view name, SceneManager::Builder builder) {
        scenes.RegisterScene(std::string(name), std::move(builder));
    };
    add(MyScenes::CONSENT, BuildConsentScene);
    add(MyScenes::INTRO, BuildIntroScene);
    add(MyScenes::MENU_LOADER, BuildMenuLoaderScene);
    RegisterMenuScene(scenes);
    add(MyScenes::LOADING, BuildLoadingScene);
    add(MyScenes::INTERSTITIAL_AD, BuildPostGameAdScene);
    // The Mansion stands for the whole catalog: if it is registered, no catalog level is added.
    if (!scenes.HasScene(MyScenes::MANSION)) LevelCatalog::RegisterAll(scenes);
    add(MyScenes::OUTRO, BuildOutroScene);
    RegisterResultScenes(scenes);
}

} // namespace ng::Screens
