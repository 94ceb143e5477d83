#pragma once
// A 1280 x 720 screen (one pixel per reference pixel) with the engine, scripted input and
// the interface's event system, and helpers to put widgets at exact rects and to point,
// click and tap at them. Points are screen pixels from the top-left, as the rects are.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ng::test {

class UiTestScreen : public ::testing::Test {
protected:
    static constexpr float Height = 720;

    std::vector<std::string> clicked; // buttons clicked, in order
    ScriptedInput* input = nullptr;
    Engine engine;
    std::unique_ptr<InputSystem> inputSystem;
    std::unique_ptr<UiEventSystem> ui;

    void SetUp() override {
        auto scripted = std::make_unique<ScriptedInput>();
        input = scripted.get();
        inputSystem = std::make_unique<InputSystem>(engine, std::move(scripted));
        ui = std::make_unique<UiEventSystem>(engine);
        Application::SetScreenSize(1280, 720);
    }
    void TearDown() override {
        ui.reset();
        inputSystem.reset();
    }

    Scene& scene() { return engine.ActiveScene(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(1.0 / 60.0);
    }

    GameObject* CanvasObject(const char* name, int order, bool modal = false, GameObject* parent = nullptr) {
        GameObject* object = scene().CreateGameObject(name, parent);
        Canvas* canvas = object->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        canvas->modal = modal;
        return object;
    }
    // A widget whose rect is exactly (x, y, width, height) inside a full-screen parent.
    GameObject* Widget(const char* name, GameObject* parent, ScreenRect rect) {
        GameObject* object = scene().CreateGameObject(name, parent);
        object->AddComponent<RectLayout>()->Place({0, 0}, {rect.width, rect.height}, {rect.x, rect.y});
        return object;
    }
    Image* Panel(const char* name, GameObject* parent, ScreenRect rect) {
        return Widget(name, parent, rect)->AddComponent<Image>();
    }
    Button* MakeButton(const char* name, GameObject* parent, ScreenRect rect) {
        GameObject* object = Widget(name, parent, rect);
        object->AddComponent<Image>();
        Button* button = object->AddComponent<Button>();
        button->AddListener([this, name] { clicked.emplace_back(name); });
        return button;
    }

    static Vector2 Screen(UiPoint at) { return {at.x, Height - at.y}; }
    void PointAt(UiPoint at) { input->SetMousePosition(Screen(at)); }
    void Click(UiPoint at) {
        PointAt(at);
        input->ClickMouseButton(0);
        Step();
    }
    void Tap(UiPoint at, int fingerId = 0) {
        input->TapTouch(fingerId, Screen(at));
        Step(2);
    }
};

} // namespace ng::test
