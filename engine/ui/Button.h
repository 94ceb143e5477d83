#pragma once
// A pressable control. Listeners run when it is clicked while interactable (by a tap, a
// mouse click, a key, or a bot calling Click()).

#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace ng {

class Button : public Selectable {
public:
    void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    // True when the click reached the listeners.
    bool Click();

    void OnPointerClick() override { Click(); }
    void OnSubmit() override { Click(); }

private:
    std::vector<std::function<void()>> listeners;
};

} // namespace ng
