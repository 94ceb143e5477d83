#pragma once
// The overall sound volume control, over the same stored value as the music control
// ("musicVolume"). When it starts, and on every change, it sets the audio manager's master
// volume (times the master option) and the music's volume to its value.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Slider;
class Text;

class OptionsSounds : public Component {
public:
    Handle<Slider> slider;
    Handle<Text> valueLabel; // beside the track; none: the value is not written

    void Start() override;
    void OnValueChanged(float value);

private:
    void Apply(float value);
};

} // namespace ng
