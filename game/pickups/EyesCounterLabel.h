#pragma once
// The HUD counts of eyes and meat. With no eye left it shows the invitation to get more.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Component.h"

namespace ng {

class Text;

class EyesCounterLabel : public Component {
public:
    Handle<Text> eyesText;
    Handle<Text> meatText;
    Handle<GameObject> addMoreEyesImage;
    Handle<GameObject> addMoreEyesBackground;
    int32_t meatCounter = 0;

    void Awake() override;
    void Start() override;

private:
    void ShowEyes();
    void ShowMeat();
};

} // namespace ng
