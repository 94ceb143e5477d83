/*
 * Finds the button once in Start, then turns the action's press into a click while that button is
 * active.
 */
#include "game/frontend/ButtonShortcut.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace ng {

void ButtonShortcut::Start() { button = gameObject().GetComponent<Button>(); }

void ButtonShortcut::Update() {
    if (!button || !button->IsActiveAndEnabled()) return;
    if (Input::GetActionDown(action)) button->Click();
}

} // namespace ng
