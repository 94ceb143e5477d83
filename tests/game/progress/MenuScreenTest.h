/*
 * Builds the registered Menu scene on the harness of MenuTestScene and drives it with input. SetUp
 * registers the scene, and OpenMenu has to load it before a widget or manager can be looked up.
 * Lookups go by object name, and a missing one records a failure without ending the test. ClickOn
 * and Press run a tenth of a second afterwards, so the menu has handled the input when they
 * return.
 */
#pragma once
// The real main menu for the tests that play it as a player would: built through the scene
// manager, its widgets found by name (hidden ones too), pressed with real clicks.

#include "MenuTestScene.h"

#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "game/scenes/MenuScene.h"

#include <string>
#include <string_view>

namespace ng::test {

class MenuScreenTest : public MenuTestScene {
protected:
    void SetUp() override {
        MenuTestScene::SetUp();
        ads().videoSeconds = 1;
        RegisterMenuScene(services->scenes());
    }
    void OpenMenu() {
        services->scenes().LoadSceneNow("Menu");
        Step();
    }
    GameObject* Widget(std::string_view name) {
        GameObject* widget = FindInMenu(scene(), name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool Shown(std::string_view name) { return Widget(name)->activeInHierarchy(); }
    std::string TextOf(std::string_view name) { return Widget(name)->GetComponentInChildren<Text>(true)->text; }
    void ClickOn(std::string_view name) {
        GameObject* button = Widget(name);
        ASSERT_TRUE(button->activeInHierarchy()) << name;
        const ScreenRect rect = ScreenRectOf(*button, 1280, 720);
        // The rect counts y downwards and the mouse upwards, so the centre is flipped: x 100, y
        // 50, 200 by 40 gives (200, 650).
        input->SetMousePosition({rect.x + rect.width / 2, 720 - (rect.y + rect.height / 2)});
        input->ClickMouseButton(0);
        Run(0.1);
    }
    void Press(KeyCode key) {
        input->Tap(key);
        Run(0.1);
    }
    Selectable* Selected() {
        const UiEventSystem* ui = UiEventSystem::TryCurrent();
        return ui ? ui->Selected() : nullptr;
    }
    template <typename T>
    T* Manager(const char* name) {
        GameObject* object = scene().Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<T>() : nullptr;
    }
};

} // namespace ng::test
