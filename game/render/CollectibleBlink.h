#pragma once
// The beat of the pickups' glow: every frame "_CollectibleBlink" swings between 0 and 0.6
// five radians a second, and every collectible material glows with it.

#include "engine/core/Component.h"

namespace ng {

class CollectibleBlink : public Component {
public:
    static constexpr float Middle = 0.3f, Swing = 0.3f, Pace = 5; // pace in radians per second

    void Update() override;
};

} // namespace ng
