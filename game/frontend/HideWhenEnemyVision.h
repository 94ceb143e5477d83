#pragma once
// Greys out a HUD control while the player looks through the monster's eyes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace ng {

class Image;
class Text;
class Button;

class HideWhenEnemyVision : public Component {
public:
    std::vector<Handle<Image>> imagesToHide;
    Handle<Text> textToHide;
    Handle<Button> buttonToDisable;

    void Awake() override;
    void SetVision(bool on);
};

} // namespace ng
