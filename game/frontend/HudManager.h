#pragma once
// The HUD canvas is built inactive with the level; this switches it on when the level
// comes alive.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Canvas;

class HudManager : public Component {
public:
    Handle<Canvas> canvas;

    void Awake() override;
};

} // namespace ng
