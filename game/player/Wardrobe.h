#pragma once
// A wardrobe that turns aside on a tap to uncover what stands behind it. It does so once:
// afterwards it is no longer tappable.

#include "game/player/Interactable.h"

namespace ng {

class Wardrobe : public Interactable {
public:
    int angle = -90; // degrees about the vertical

    void Clicked() override;
};

} // namespace ng
