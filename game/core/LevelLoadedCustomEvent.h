#pragma once
// Placed in every scene: reports the scene's start to analytics.

#include "engine/core/Component.h"

namespace ng {

class LevelLoadedCustomEvent : public Component {
public:
    void Start() override;
};

} // namespace ng
