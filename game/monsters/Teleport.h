#pragma once
// A trigger that throws the player to a random exit gate ("MansionPortal"), humming while
// it waits. The gate he came in by may be drawn too.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace ng {

class Teleport : public Component {
public:
    std::vector<GameObject*> exitGates; // every object tagged "MansionPortal", found at start
    Handle<GameObject> player;          // the player rig

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace ng
