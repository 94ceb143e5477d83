#pragma once
// The crosshair tells when something usable is within reach: while the interaction
// points at a tappable object the cross turns gold and a dot shows at its middle.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Color.h"

namespace ng {

class GameObject;
class Image;
class InteractionManager;

class CrosshairAim : public Component {
public:
    static constexpr Color IdleColor = Color::White();
    static constexpr Color AimColor{1, 0.8f, 0.3f, 1};

    Handle<Image> cross;
    Handle<GameObject> dot;                 // shown while something is within reach
    Handle<InteractionManager> interaction; // the level's; found at start when unset

    void Start() override;
    void LateUpdate() override;
};

} // namespace ng
