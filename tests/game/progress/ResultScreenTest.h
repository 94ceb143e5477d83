#pragma once
// The end-of-run screens as a player meets them: the real "Win" and "Over" scenes in a
// throw-away data folder on a stopped clock, with the scenes their buttons lead to as
// empty stand-ins, and the widgets and analytics events they leave behind.

#include "../frontend/FlowTestScene.h"

#include "engine/platform/GameClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/scenes/ResultScenes.h"

#include <nlohmann/json.hpp>

namespace ng::test {

class ResultScreenTest : public FlowTestScene {
protected:
    static constexpr CivilDate Today{2027, 3, 14};

    void SetUp() override {
        FlowTestScene::SetUp();
        GameClock::SetToday(Today);
        RegisterResultScenes(services->scenes());
        for (const char* name : {"Loading", "Hospital"}) services->scenes().RegisterScene(name, [](Scene&) {});
    }
    void TearDown() override {
        GameClock::UseSystemClock();
        FlowTestScene::TearDown();
    }

    // Opens the screen and runs its first frame.
    void Open(const char* screen) {
        services->scenes().LoadSceneNow(screen);
        Step();
    }
    // A widget of the screen by name, shown or not.
    GameObject* Widget(std::string_view name) {
        for (const auto& object : scene().Objects()) {
            if (object->name() == name && !object->IsDestroyed()) return object.get();
        }
        ADD_FAILURE() << "no widget " << name;
        return nullptr;
    }
    bool Shown(std::string_view name) {
        GameObject* widget = Widget(name);
        return widget && widget->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) {
        GameObject* widget = Widget(name);
        const Text* text = widget ? widget->GetComponent<Text>() : nullptr;
        return text ? text->text : std::string();
    }
    void Press(std::string_view button) {
        GameObject* widget = Widget(button);
        ASSERT_TRUE(widget && widget->activeInHierarchy()) << button << " is not shown";
        ASSERT_TRUE(widget->GetComponent<Button>()->Click()) << button;
    }
    // The parameters of each event of that name, in order.
    std::vector<nlohmann::json> EventParams(std::string_view name) {
        std::vector<nlohmann::json> found;
        for (const std::string& line : Events(name)) found.push_back(nlohmann::json::parse(line)["params"]);
        return found;
    }
    // Where the screen went once its button was pressed.
    std::string SceneAfterPress() {
        Step();
        return ActiveScene();
    }
};

} // namespace ng::test
