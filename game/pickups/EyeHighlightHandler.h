#pragma once
// Flashes the eye button when eyes arrive, and the meat button when the dog's meat is
// picked up; levels without the dog have no meat button.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Animator;

class EyeHighlightHandler : public Component {
public:
    Handle<Animator> eyeButtonAnimator;
    Handle<Animator> meatButtonAnimator;

    void Awake() override;
};

} // namespace ng
