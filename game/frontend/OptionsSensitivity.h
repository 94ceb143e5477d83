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
    static constexpr float Lowest = 0.5f, Highest = 15;

    Handle<Slider> slider;
    Handle<Text> sensitivityLabel;
    Handle<FirstPersonController> playerInput; // found on demand

    void Start() override;
    void SetSensitivity(float value);

private:
    void ShowValue(float value);
};

} // namespace ng
