#include "engine/ui/Button.h"

namespace ng {

bool Button::Click() {
    if (!IsInteractable()) return false;
    // A copy: a listener may add or remove listeners, or destroy the button.
    const std::vector<std::function<void()>> calls = listeners;
    for (const auto& call : calls) call();
    return true;
}

} // namespace ng
