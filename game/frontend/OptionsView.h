#pragma once
// The desktop's look options on screen: the inverted vertical look on a toggle and the
// field of view on a slider with its label. A change reaches the player at once and is
// stored as its own preference.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Slider;
class Text;
class Toggle;

class OptionsView : public Component {
public:
    Handle<Toggle> invertYToggle;
    Handle<Slider> fieldOfViewSlider;
    Handle<Text> fieldOfViewLabel; // the value, whole degrees

    void Start() override;
    void SetInvertY(bool inverted);
    void SetFieldOfView(float degrees);
};

} // namespace ng
