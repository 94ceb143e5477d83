#pragma once
// The look sensitivity control: shows the stored value on its slider and label, and on a
// change applies it to the player at once, caches it in the session and stores it.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class FirstPersonController;
class Slider;
class Text;

class OptionsSensitivity : public Component {
public:
    Handle<Slider> slider;          // over SettingRanges::Sensitivity
    Handle<Text> sensitivityLabel;  // the value, one decimal
    Handle<FirstPersonController> playerInput; // found on demand

    void Start() override;
    void SetSensitivity(float value);
};

} // namespace ng
