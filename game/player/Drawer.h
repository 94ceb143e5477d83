#pragma once
// A drawer: slides between its rest position and the open pose's. It can be tapped again
// while it moves.

#include "game/player/Furniture.h"

namespace ng {

class Drawer : public Furniture {
public:
    Handle<GameObject> endTransform; // the open pose
    Vector3 startPosition;           // read when the level starts

    Drawer() { soundGroupName = "drawer"; }

    void Start() override;
    void OnPointerDown(const PointerEventData& /*event*/) override { Clicked(); }

protected:
    Routine Move(bool wasOpen) override;
};

} // namespace ng
