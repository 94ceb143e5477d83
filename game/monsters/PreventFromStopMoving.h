#pragma once
// Keeps a cloth from settling for good: every 27 to 30 seconds its gravity lets go for one
// frame, and the threads stir.

#include "engine/core/Component.h"

namespace ng {

class Cloth;

class PreventFromStopMoving : public Component {
public:
    static constexpr float PauseAfter = 30; // seconds the counter runs up to
    static constexpr float StartSpread = 3; // the counter starts anywhere below this

    Cloth* cloth = nullptr; // the object's own, taken at start
    float count = 0;        // seconds

    void Start() override;
    void Update() override;
};

} // namespace ng
