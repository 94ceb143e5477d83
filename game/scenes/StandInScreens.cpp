/*
 * Registers the menu and result scenes and fills the gaps between them with scenes that merely
 * forward to the next one. The forwarding targets are worked out when a stop is built, so they
 * follow the GameSession of that moment.
 */
#include "game/scenes/StandInScreens.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/frontend/SceneForwarder.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/ResultScenes.h"

#include <string>

namespace ng::Screens {

namespace {

// The object's only job is to carry the name of the next scene.
void Forward(Scene& scene, std::string next) {
    scene.CreateGameObject("SceneForwarder")->AddComponent<SceneForwarder>()->next = std::move(next);
}

void RegisterIfMissing(SceneManager& scenes, const char* name, SceneManager::Builder builder) {
    if (!scenes.HasScene(name)) scenes.RegisterScene(name, std::move(builder));
}

} // namespace

// Changes session flags as it decides, so call it once per stop; a second call can give another
// answer.
std::string PostGameRoute() {
    const Level level = GameSession::level;
    const auto number = static_cast<int32_t>(level);
    // The range test relies on the order of the Level enum, both ends included.
    const bool levelOfItsOwn = level == Level::Schoolv2 || level == Level::garge || level == Level::HOSPITALv2 ||
                               level == Level::Factory || level == Level::Hospital || level == Level::FOREST ||
                               (number >= static_cast<int32_t>(Level::MonsterHospital) && number <= static_cast<int32_t>(Level::oldcity));
    if (!GameSession::fromLevel && (levelOfItsOwn || (level == Level::Mansion && !GameSession::escaped))) {
        // Marks the level as started, so the next visit to this stop falls through to the outcome.
        // An escaped Mansion run goes there even without the mark.
        GameSession::fromLevel = true;
        return std::string(ToString(level));
    }
    // Both answers are taken before the flags are cleared, and quitting outranks a win.
    const bool toMenu = GameSession::quitToMenu;
    const bool results = GameSession::escaped || GameSession::mode == Mode::ENDLESS;
    GameSession::escaped = false;
    GameSession::quitToMenu = false;
    if (toMenu) return "MenuLoader";
    return results ? "Win" : "Over";
}

void RegisterStandIns(SceneManager& scenes) {
    RegisterMenuScene(scenes);
    RegisterResultScenes(scenes);
    RegisterIfMissing(scenes, "Outro", [](Scene& scene) { Forward(scene, "PostGameAd"); });
    RegisterIfMissing(scenes, "PostGameAd", [](Scene& scene) { Forward(scene, PostGameRoute()); });
    RegisterIfMissing(scenes, "MenuLoader", [](Scene& scene) { Forward(scene, StartScreen); });
    RegisterIfMissing(scenes, "Loading", [](Scene& scene) { Forward(scene, std::string(ToString(GameSession::level))); });
}

} // namespace ng::Screens
