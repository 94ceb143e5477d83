#pragma once
// A small notice that shows while the internet cannot be reached, in the windows whose
// offers need it (the coin video, the daily streak, the revive offer).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class GameObject;

class internetcheck : public Component {
public:
    Handle<GameObject> checkyourConnection; // shown exactly while offline

    void Update() override;
};

} // namespace ng
