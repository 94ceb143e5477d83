#pragma once
// A cupboard door: swings between its rest rotation and the open pose's.

#include "game/player/Furniture.h"

namespace ng {

class Cupboard : public Furniture {
public:
    Handle<GameObject> endTransform; // the open pose
    Quaternion startRotation;        // read when the level starts
    Handle<Collider> ownCollider;

    Cupboard() { soundGroupName = "cupboard"; }

    void Start() override;
    void OnPointerDown(const PointerEventData& /*event*/) override { Clicked(); }

protected:
    Routine Move(bool wasOpen) override;
};

} // namespace ng
