#pragma once
// The main menu's start: the frame-rate target, the menu's music at full volume, and the
// stored volume applied to the sound and the music. The menu's music belongs to the menu:
// it stops when the menu scene goes.

#include "engine/core/Component.h"

namespace ng {

class GameManager : public Component {
public:
    static constexpr int TargetFrameRate = 60;

    void Start() override;
    void OnDestroy() override;
};

} // namespace ng
