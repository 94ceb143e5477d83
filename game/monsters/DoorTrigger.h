#pragma once
// A volume in a doorway that tells the monster it walked through a door, so that it
// gives up a chase there instead of following the player around the whole house.

#include "engine/core/Component.h"

namespace ng {

class DoorTrigger : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace ng
