#pragma once
// A throwaway level for the player tests: the engine services, a floor, the player rig
// at the origin looking along +Z, and helpers to step time and read what was played.

#include "app/common/GameServices.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameSession.h"
#include "game/player/Interactable.h"
#include "game/prefabs/PlayerPrefab.h"
#include "tests/support/ScopedDataFolder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace ng::test {

class TestLevel {
public:
    static constexpr double Frame = 1.0 / 60.0;

    ScopedDataFolder data;
    ScriptedInput* input = nullptr;
    std::unique_ptr<GameServices> services;

    TestLevel() {
        GameSession::Reset();
        Interactable::InteractionEnd();
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
    }
    ~TestLevel() {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
    }

    // Loads a scene with a floor and (unless told otherwise) the player, plus `extra`.
    void Load(const std::string& name, std::function<void(Scene&)> extra, bool withPlayer = true) {
        services->scenes().RegisterScene(name, [extra, withPlayer](Scene& scene) {
            GameObject* floor = scene.CreateGameObject("Floor");
            floor->transform().SetPosition({0, -0.5f, 0});
            floor->AddComponent<BoxCollider>(Vector3{40, 1, 40});
            if (withPlayer) Prefabs::PlayerRig(scene, {0, 0, 0}, 0);
            if (extra) extra(scene);
        });
        services->scenes().LoadSceneNow(name);
    }
    Scene& scene() { return services->engine().ActiveScene(); }
    void Run(double seconds) {
        const int frames = std::max(1, static_cast<int>(seconds / Frame + 0.5));
        for (int i = 0; i < frames; ++i) services->engine().Step(static_cast<float>(Frame));
    }
    int CountPlayed(std::string_view group, std::string_view variation = {}) {
        auto& recorder = dynamic_cast<RecordingAudioBackend&>(AudioManager::TryCurrent()->Backend());
        return static_cast<int>(std::count_if(recorder.Played().begin(), recorder.Played().end(), [&](const PlayedSound& s) {
            return s.group == group && (variation.empty() || s.variation == variation);
        }));
    }
};

// A tappable thing that counts its taps; it may keep the interaction running.
class Probe : public Interactable {
public:
    int clicks = 0;
    bool endAtOnce = true;
    void Clicked() override {
        ++clicks;
        if (endAtOnce) InteractionEnd();
    }
};

inline Probe* AddProbe(Scene& scene, Vector3 position, float radius = 0.05f) {
    GameObject* object = scene.CreateGameObject("Probe");
    object->SetLayer("Interactable");
    object->transform().SetPosition(position);
    object->AddComponent<SphereCollider>(radius)->isTrigger = true;
    return object->AddComponent<Probe>();
}

} // namespace ng::test
