#pragma once
// The desktop's master volume control: a preference of its own ("masterVolume") that
// multiplies the audio manager's master volume, applied at once on a change.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Slider;
class Text;

class OptionsMasterVolume : public Component {
public:
    Handle<Slider> slider;
    Handle<Text> valueLabel; // beside the track; none: the value is not written

    void Start() override;
    void OnValueChanged(float value);
};

} // namespace ng
