#pragma once
// An on/off control: a click, a tap or a press of the keys flips it; its checkmark shows
// while it is on.

#include "engine/ui/Selectable.h"

#include <functional>
#include <vector>

namespace ng {

class Toggle : public Selectable {
public:
    Handle<GameObject> checkmark;

    bool isOn() const { return on; }
    // Listeners hear a change.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void AddListener(std::function<void(bool)> listener) { listeners.push_back(std::move(listener)); }

    void Start() override { Refresh(); }
    void OnPointerClick() override { Flip(); }
    void OnSubmit() override { Flip(); }

private:
    void Flip();
    void Refresh();

    bool on = false;
    std::vector<std::function<void(bool)>> listeners;
};

} // namespace ng
