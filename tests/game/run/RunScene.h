#pragma once
// A small level for the run tests: the engine services with a data folder of their own,
// a floor with the player rig at the origin, the floors service (floor 1 from 2.5 m,
// floor 2 from 5.5 m), money bags spread over the floors as the test asks, an exit, and
// the objective wired by the game's own prefab code. Messages are recorded from the
// level's first frame on, so what Start posts is seen too.

#include "app/common/GameServices.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/recording/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Localization.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/player/Interactable.h"
#include "game/prefabs/ObjectivePrefabs.h"
#include "game/prefabs/PickupPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"
#include "game/run/MoneyBag.h"
#include "game/run/MoneyBagsManager.h"
#include "game/world/FloorManager.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ng::test {

class RunScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;
    static constexpr float Floor1 = 2.5f, Floor2 = 5.5f;
    static constexpr std::array<float, 3> FloorHeights{0, 3, 6}; // where the test's bags stand

    ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    ScriptedInput* input = nullptr;

    // What the level posted since its first frame.
    std::vector<std::string> statusTexts; // BagsStatusText
    std::vector<std::string> feedback;    // ShowFeedback
    std::vector<bool> pauseChanges;       // PauseChanged
    int activateEnemy = 0, escapedPosts = 0, inputDisabled = 0, inputEnabled = 0;

    void SetUp() override {
        GameSession::Reset();
        Application::Reset();
        Random::Seed(7);
        Interactable::InteractionEnd();
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        // Stand-ins for the scenes a run leaves to.
        for (const char* name : {"Outro", "PostGameAd", "Win", "Menu", "MenuLoader"}) {
            if (!services->scenes().HasScene(name)) services->scenes().RegisterScene(name, [](Scene&) {});
        }
    }
    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
        Application::Reset();
    }

    // Builds the level under the scene name `name` (the bag rules go by it) with
    // `bagsPerFloor` bags on floors 0, 1 and 2, then runs its first frame.
    void Load(const std::string& name, std::array<int, 3> bagsPerFloor, std::function<void(Scene&)> extra = {}) {
        services->scenes().RegisterScene(name, [bagsPerFloor, extra](Scene& scene) {
            GameObject* ground = scene.CreateGameObject("Floor");
            ground->transform().SetPosition({0, -0.5f, 0});
            ground->AddComponent<BoxCollider>(Vector3{40, 1, 40});
            auto* floors = scene.CreateGameObject("FloorManager")->AddComponent<FloorManager>();
            floors->floor1 = Floor1;
            floors->floor2 = Floor2;
            Prefabs::PlayerRig(scene, {0, 0, 0}, 0);
            for (size_t floor = 0; floor < 3; ++floor) {
                for (int i = 0; i < bagsPerFloor[floor]; ++i) {
                    Prefabs::MoneyBag(scene, {-10.0f + static_cast<float>(i), FloorHeights[floor], 10.0f});
                }
            }
            GameObject* exit = scene.CreateGameObject("ExitDoor");
            exit->SetLayer("Interactable");
            exit->transform().SetPosition({0, 1, -5});
            exit->AddComponent<BoxCollider>(Vector3{1, 2, 0.1f});
            if (extra) extra(scene);
            Prefabs::AddObjective(scene);
        });
        services->scenes().LoadSceneNow(name);
        Record();
        Step();
    }

    void Step() { services->engine().Step(Frame); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) Step();
    }
    Scene& scene() { return services->engine().ActiveScene(); }
    std::string ActiveScene() { return services->scenes().ActiveSceneName(); }
    MoneyBagsManager& manager() { return *MoneyBagsManager::Instance(); }

    // Every bag of the level, picked up or not.
    std::vector<MoneyBag*> AllBags() {
        std::vector<MoneyBag*> bags;
        scene().FindObjectsOfType<MoneyBag>(bags, true);
        return bags;
    }
    std::vector<MoneyBag*> ActiveBags() {
        std::vector<MoneyBag*> bags;
        scene().FindObjectsOfType<MoneyBag>(bags, false);
        return bags;
    }
    std::array<int, 3> ActiveBagsPerFloor() {
        std::array<int, 3> count{0, 0, 0};
        for (MoneyBag* bag : ActiveBags()) ++count[static_cast<size_t>(FloorManager::Instance()->GetFloor(bag->transform().Position()))];
        return count;
    }
    // Taps the next bag still in play (not waiting to come back), as a tap reaching it would.
    void TapBag() {
        for (MoneyBag* bag : ActiveBags()) {
            if (!bag->IsWaitingToRespawn()) return bag->TryInteract();
        }
        FAIL() << "no bag left to tap";
    }
    void TapBags(int count) {
        for (int i = 0; i < count; ++i) TapBag();
    }
    // Analytics lines of one event.
    std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> found;
        const std::string key = "\"event\":\"" + std::string(name) + "\"";
        for (const std::string& line : data.AnalyticsLines()) {
            if (line.find(key) != std::string::npos) found.push_back(line);
        }
        return found;
    }
    int CountPlayed(std::string_view group, std::string_view variation) {
        auto& recorder = dynamic_cast<RecordingAudioBackend&>(AudioManager::TryCurrent()->Backend());
        return static_cast<int>(std::count_if(recorder.Played().begin(), recorder.Played().end(), [&](const PlayedSound& s) {
            return s.group == group && s.variation == variation;
        }));
    }
    std::string Counter(int collected, int toCollect, const char* term = "CollectedBags") {
        return Localization::Get(term) + " " + std::to_string(collected) + "/" + std::to_string(toCollect);
    }

private:
    void Record() {
        Messenger::AddObserver(MessageIds::BagsStatusText, [this](std::string_view text) { statusTexts.emplace_back(text); });
        Messenger::AddObserver(MessageIds::ShowFeedback, [this](std::string_view text) { feedback.emplace_back(text); });
        Messenger::AddObserver(MessageIds::PauseChanged, [this](bool paused) { pauseChanges.push_back(paused); });
        Messenger::AddObserver(MessageIds::ActivateEnemy, [this] { ++activateEnemy; });
        Messenger::AddObserver(MessageIds::PlayerEscaped, [this] { ++escapedPosts; });
        Messenger::AddObserver(MessageIds::InputDisabled, [this] { ++inputDisabled; });
        Messenger::AddObserver(MessageIds::InputEnabled, [this] { ++inputEnabled; });
    }
};

} // namespace ng::test
