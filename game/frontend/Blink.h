#pragma once
// The "run" warning on the HUD: blinks while a monster chases the player. With two
// monsters (Double Trouble) it keeps blinking until both have given up.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Text;

class Blink : public Component {
public:
    Handle<Text> run;
    float blinkingInterval = 0.5f;

    void Awake() override;
    void Update() override;
    bool IsChasing() const { return chasing; }

private:
    void OnChasingChanged(bool on);

    double lastToggle = 0;
    int chases = 0;
    bool chasing = false;
    bool countChases = false;
};

} // namespace ng
