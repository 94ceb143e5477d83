#pragma once
// The engine services a running game needs, created in the right order and torn down in
// the reverse one: the frame loop, scenes, physics, navigation, sound, input and the
// interface's event system, with the levels of content/levels registered as scenes.

#include "engine/audio/AudioBackendKind.h"
#include "engine/core/Engine.h"
#include "engine/input/InputBackend.h"
#include "engine/scene/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ng {

class PhysicsWorld;
class NavMesh;
class AudioManager;
class InputSystem;
class UiEventSystem;
class AdvertisingService;

class GameServices {
public:
    GameServices(AudioBackendKind audio, std::unique_ptr<InputBackend> input);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    Engine& engine() { return *engineInstance; }
    SceneManager& scenes() { return *sceneManager; }
    NavMesh& navMesh() { return *navigation; }
    AdvertisingService& advertising() { return *ads; }
    const std::vector<std::string>& levels() const { return levelNames; }

private:
    std::unique_ptr<Engine> engineInstance;
    std::unique_ptr<SceneManager> sceneManager;
    std::unique_ptr<PhysicsWorld> physics;
    std::unique_ptr<NavMesh> navigation;
    std::unique_ptr<AudioManager> audio;
    std::unique_ptr<InputSystem> inputSystem;
    std::unique_ptr<UiEventSystem> uiEvents; // after the input, which it reads in the same phase
    std::unique_ptr<AdvertisingService> ads;
    std::vector<std::string> levelNames;
};

} // namespace ng
