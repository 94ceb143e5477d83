#pragma once
// Makes the lights flicker, about forty times a second, for as long as the monster shares
// the player's floor; they come back for good as soon as it leaves.

#include "engine/core/Component.h"

namespace ng {

class BlackoutIfSameFloor : public Component {
public:
    bool isEnemyOnTheSameFloor = false;
    double lastCheckTime = 0;
    float randomTime = 0.025f; // seconds until the next flicker

    void Awake() override;
    void Update() override;
};

} // namespace ng
