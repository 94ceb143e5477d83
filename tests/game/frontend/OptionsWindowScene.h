#pragma once
// The options window in a throw-away scene: a level with the player (as the pause menu
// holds it) or a menu without one, opened as its owner would open it.

#include "FlowTestScene.h"

#include "engine/core/Log.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/OptionsPrefabs.h"
#include "game/prefabs/PlayerPrefab.h"

#include <string>
#include <string_view>

namespace ng::test {

class OptionsWindowScene : public FlowTestScene {
protected:
    enum class Where { Level, Menu };

    // Builds the scene with the window in it and opens the window (its options start then).
    void Open(Where where = Where::Level) {
        Load([this, where](Scene& scene) {
            if (where == Where::Level) Prefabs::PlayerRig(scene, {0, 0, 0}, 0);
            window = Handle<GameObject>(&Prefabs::OptionsWindow(scene, nullptr, 30)->gameObject());
        });
        Window().SetActive(true);
        Step();
    }
    // As a new start of the game would: the session forgets what it cached.
    void Reopen(Where where = Where::Level) {
        GameSession::Reset();
        Open(where);
    }

    GameObject& Window() { return *window; }
    GameObject& Widget(std::string_view name) {
        GameObject* found = Prefabs::FindBelow(&Window(), name);
        EXPECT_NE(found, nullptr) << name;
        return found ? *found : Window();
    }
    template <typename T>
    T& Control(std::string_view name) {
        return *Widget(name).GetComponent<T>();
    }
    Slider& SliderNamed(std::string_view name) { return Control<Slider>(name); }
    Toggle& ToggleNamed(std::string_view name) { return Control<Toggle>(name); }
    const std::string& ValueShown(std::string_view slider) { return Control<Text>(Prefabs::OptionsNames::ValueOf(slider)).text; }
    PreferenceStore& Preferences() { return Storage::Current().Preferences(); }

    Handle<GameObject> window;
};

} // namespace ng::test
