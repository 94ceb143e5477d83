#pragma once
// The scene chain's screens as a player meets them: the engine services with every scene
// registered, a data folder of the test's own, and a mouse that clicks the screens' real
// buttons where they are drawn.

#include "app/common/GameServices.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/platform/AdvertisingService.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameClock.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "game/core/GameSession.h"
#include "game/scenes/Screens.h"
#include "tests/support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ng::test {

class FlowScreensTest : public ::testing::Test {
protected:
    static constexpr double Frame = 1.0 / 60.0;

    ScopedDataFolder data;
    ScriptedInput* input = nullptr;
    std::unique_ptr<GameServices> services;

    void SetUp() override {
        GameSession::Reset();
        Application::Reset();
        GameClock::SetToday({2027, 3, 7});
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        services = std::make_unique<GameServices>(AudioBackendKind::Recording, std::move(scripted));
        Screens::RegisterAll(services->scenes());
    }
    void TearDown() override {
        services.reset();
        Messenger::ClearAllMessageTables();
        GameSession::Reset();
        Application::Reset();
        GameClock::UseSystemClock();
    }

    void Step() { services->engine().Step(Frame); }
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5); ++i) Step();
    }
    // Steps frames until `done` holds, at most `seconds` of them; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
        for (int i = 0; i < static_cast<int>(seconds / Frame) && !done(); ++i) Step();
        return done();
    }
    // Steps until the active scene is another than `scene`.
    bool LeaveScene(std::string_view scene, double seconds = 30) {
        return RunUntil([&] { return Active() != scene; }, seconds);
    }
    // Opens a scene and runs its first frame: every component has started.
    void Open(std::string_view scene) {
        services->scenes().LoadSceneNow(scene);
        Step();
    }
    std::string Active() { return services->scenes().ActiveSceneName(); }
    Scene& scene() { return services->engine().ActiveScene(); }
    PreferenceStore& Preferences() { return Storage::Current().Preferences(); }

    // A widget of the active scene by name, shown or hidden.
    GameObject* Find(std::string_view name) {
        for (const auto& object : scene().Objects()) {
            if (!object->IsDestroyed() && object->name() == name) return object.get();
        }
        return nullptr;
    }
    bool Shown(std::string_view name) {
        GameObject* object = Find(name);
        return object && object->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) {
        GameObject* object = Find(name);
        const Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string("<no text " + std::string(name) + ">");
    }
    // A left click at the middle of the widget, as drawn on a 1280x720 screen.
    void ClickOn(std::string_view name) {
        GameObject* button = Find(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->activeInHierarchy()) << name << " is hidden";
        const ScreenRect rect = ScreenRectOf(*button, 1280, 720);
        input->SetMousePosition({rect.x + rect.width / 2, 720 - (rect.y + rect.height / 2)});
        input->ClickMouseButton(0);
        Step();
        Step();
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
