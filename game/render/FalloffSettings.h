#pragma once
// The level's distance falloff: how fast the world sinks into the fog, the fog's colour
// (also the main camera's background, so the far end of a corridor and the void match)
// and how grey the colours turn with it. Set once, when the level creates it.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace ng {

class FalloffSettings : public Component {
public:
    float falloffFactor = 0.1f; // fog density per metre
    Color falloffColor = Color::Black();
    float desaturationLevel = 0.3f;
    // Kept for the scene's sake: both keywords are switched off whatever these hold.
    bool turnOffFalloff = false;
    bool turnOffLightmap = false;

    void Awake() override;
};

} // namespace ng
