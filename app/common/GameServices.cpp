/*
 * Builds the engine first, hands it to each service, then loads the sounds, applies the player's
 * startup options and last registers the levels with the scene manager. The options are applied to
 * the audio manager, so they come after it. On teardown the active scene is replaced with none
 * before the services are destroyed.
 */
#include "app/common/GameServices.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/BuiltinSounds.h"
#include "engine/audio/CreateAudioBackend.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AdvertisingService.h"
#include "engine/ui/UiEventSystem.h"
#include "game/frontend/StartupOptions.h"
#include "game/scenes/LevelCatalog.h"

namespace ng {

GameServices::GameServices(AudioBackendKind audioKind, std::unique_ptr<InputBackend> input)
    : engineInstance(std::make_unique<Engine>()) {
    Engine& e = *engineInstance;
    sceneManager = std::make_unique<SceneManager>(e);
    inputSystem = std::make_unique<InputSystem>(e, std::move(input));
    uiEvents = std::make_unique<UiEventSystem>(e);
    physics = std::make_unique<PhysicsWorld>(e);
    navigation = std::make_unique<NavMesh>(e);
    audio = std::make_unique<AudioManager>(e, CreateAudioBackend(audioKind));
    LoadBuiltinSounds(*audio);
    ads = std::make_unique<AdvertisingService>(e);
    StartupOptions::Apply(*audio); // the keys, the volumes and the brightness the player chose
    levelNames = LevelCatalog::RegisterAll(*sceneManager);
}

GameServices::~GameServices() {
    // Scenes go first, while the services their components use are still there.
    engineInstance->ReplaceActiveScene("", nullptr);
    // The member destructors run after this body, in reverse order of declaration, so the engine
    // is destroyed last.
    engineInstance->FlushDestroyed();
}

} // namespace ng
