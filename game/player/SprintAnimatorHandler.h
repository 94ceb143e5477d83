#pragma once
// Flashes the sprint button when the sprint potion takes effect.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Animator;

class SprintAnimatorHandler : public Component {
public:
    Animator* animator = nullptr; // the button's own when unset

    void Awake() override;
};

} // namespace ng
