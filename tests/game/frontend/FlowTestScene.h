#pragma once
// A throw-away level for the run-flow tests: the engine services, a data folder of its
// own, and a scene built by the test (plus stand-ins for the scenes the flow leaves to).

#include "app/common/GameServices.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/AdvertisingService.h"
#include "engine/platform/Application.h"
#include "game/core/GameSession.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ng::test {

class FlowTestScene : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    ScopedDataFolder data;
    std::unique_ptr<GameServices> services;
    ScriptedInput* input = nullptr; // owned by the services

    void SetUp() override {
        GameSession::Reset();
        Application::Reset();
        Application::SetInternetReachable(true);
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        for (const char* name : {"Menu", "PostGameAd", "MenuLoader"}) {
            if (!services->scenes().HasScene(name)) services->scenes().RegisterScene(name, [](Scene&) {});
        }
    }
    void TearDown() override {
        services.reset();
        GameSession::Reset();
        Application::Reset();
    }

    // Builds the test level now and runs its first frame (every Start has run after it).
    void Load(std::function<void(Scene&)> build) {
        services->scenes().RegisterScene("FlowLevel", std::move(build));
        services->scenes().LoadSceneNow("FlowLevel");
        Step();
    }
    void Step() { services->engine().Step(Frame); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) Step();
    }
    Scene& scene() { return services->engine().ActiveScene(); }
    std::string ActiveScene() { return services->scenes().ActiveSceneName(); }
    AdvertisingService& ads() { return services->advertising(); }

    // Counts posts of a message for the rest of the test.
    template <typename P>
    std::shared_ptr<int> Count(MessageId<P> id) {
        auto count = std::make_shared<int>(0);
        if constexpr (std::is_same_v<P, NoPayload>) {
            Messenger::AddObserver(id, [count] { ++*count; });
        } else {
            Messenger::AddObserver(id, [count](typename PayloadTraits<P>::Argument) { ++*count; });
        }
        return count;
    }
    // The payloads of a bool message, in order.
    std::shared_ptr<std::vector<bool>> Record(MessageId<bool> id) {
        auto seen = std::make_shared<std::vector<bool>>();
        Messenger::AddObserver(id, [seen](bool value) { seen->push_back(value); });
        return seen;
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
};

} // namespace ng::test
