#pragma once
// The ears of the scene, put on the camera: while enabled, the audio manager hears from
// this object's position and facing.

#include "engine/core/Component.h"

namespace ng {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace ng
