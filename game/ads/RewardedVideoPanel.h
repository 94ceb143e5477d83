#pragma once
// The full-screen panel of the simulated rewarded video: shown while a video plays, with
// the seconds left and a skip button. Watching to the end is waiting it out.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Text;
class GameObject;

class RewardedVideoPanel : public Component {
public:
    Handle<GameObject> panel;    // shown while a video plays
    Handle<Text> countdownLabel; // whole seconds left

    void Update() override;
    // The skip button.
    void Skip();

private:
    int shownSeconds = -1;
};

} // namespace ng
