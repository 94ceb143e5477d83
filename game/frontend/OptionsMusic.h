#pragma once
// The music volume control. It shares its stored value with the sound control
// ("musicVolume"), so moving either changes what the other shows next time; on its own it
// sets only the music's (playlist) volume, leaving the master volume as it is until the
// next level start or the sound control's start.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Slider;
class Text;

class OptionsMusic : public Component {
public:
    Handle<Slider> slider;
    Handle<Text> valueLabel; // beside the track; none: the value is not written

    void Start() override;
    void OnValueChanged(float value);
};

} // namespace ng
