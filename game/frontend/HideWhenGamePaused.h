#pragma once
// Hides a HUD part while the game is paused or the player looks through the monster's
// eyes, and brings it back afterwards.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace ng {

class GameObject;
class Image;
class Text;
class Button;

class HideWhenGamePaused : public Component {
public:
    Handle<GameObject> panel;
    std::vector<Handle<Image>> images;
    Handle<Text> text;
    Handle<Button> button;

    void Awake() override;
    void SetHidden(bool hidden);
};

} // namespace ng
