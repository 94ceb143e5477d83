#pragma once
// Switches a monster's camera on for the look through its eyes and off afterwards. With two
// monsters each camera keeps its own horizontal viewport offset.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace ng {

class Camera;

class EnemyCameraSettings : public Component {
public:
    Handle<Camera> cam;
    float shift = 0; // viewport x offset, used only with two monsters
    // The night-vision look, given when the monster has not set one of its own.
    std::string nightVisionShader = "MonsterVision";

    void Awake() override;
    void Start() override;
};

} // namespace ng
