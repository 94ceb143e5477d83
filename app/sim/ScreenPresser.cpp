/*
 * Turns a button's name into a scripted mouse click: Shown finds the object in the active scene,
 * and Press moves the mouse to its centre.
 */
#include "sim/ScreenPresser.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"

namespace ng::sim {

GameObject* ScreenPresser::Shown(std::string_view name) {
    for (const auto& object : Engine::Current().ActiveScene().Objects()) {
        // Names may repeat, so a destroyed, hidden or disabled match does not end the search.
        if (object->IsDestroyed() || object->name() != name || !object->activeInHierarchy()) continue;
        const Button* button = object->GetComponent<Button>();
        if (button && button->IsInteractable()) return object.get();
    }
    return nullptr;
}

bool ScreenPresser::Press(std::string_view name) {
    GameObject* button = Shown(name);
    if (!button) return false;
    const int width = Application::ScreenWidth(), height = Application::ScreenHeight();
    // On a screen 1080 high, a button at y 100 and 50 high has its centre 125 from the top, so the
    // mouse goes to 1080 - 125 = 955.
    const ScreenRect rect = ScreenRectOf(*button, width, height);
    // The input's mouse counts up from the bottom of the screen.
    input.SetMousePosition({rect.x + rect.width / 2, static_cast<float>(height) - (rect.y + rect.height / 2)});
    input.ClickMouseButton(0);
    return true;
}

void ScreenPresser::LetGo() {
    input.ReleaseAllKeys();
    input.ReleaseMouseButton(0);
    input.SetMouseMotionEachFrame({0, 0});
    input.SetLeftStick({0, 0});
    input.SetRightStick({0, 0});
}

} // namespace ng::sim
