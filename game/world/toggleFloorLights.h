#pragma once
// A trigger volume on a staircase: when the player walks in, the lights of the floor ahead
// come on and those of the floor behind go off.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace ng {

class toggleFloorLights : public Component {
public:
    Handle<GameObject> floorToActivate;
    Handle<GameObject> floorToDeactivate;

    void OnTriggerEnter(Collider& other) override;
};

} // namespace ng
