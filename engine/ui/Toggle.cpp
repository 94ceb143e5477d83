#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace ng {

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    Refresh();
}

void Toggle::SetIsOn(bool value) {
    if (on == value) return;
    SetIsOnWithoutNotify(value);
    // A copy: a listener may add listeners or destroy the toggle.
    const std::vector<std::function<void(bool)>> calls = listeners;
    for (const auto& call : calls) call(on);
}

void Toggle::Flip() {
    if (IsInteractable()) SetIsOn(!on);
}

void Toggle::Refresh() {
    if (GameObject* mark = checkmark.Get()) mark->SetActive(on);
}

} // namespace ng
