#pragma once
// A door that now and then creaks open as the player comes up to it and slams shut again,
// to frighten. It keeps still while the monster is on the player's floor: the scare is
// meant for the quiet moments.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/routine/Routine.h"

namespace ng {

class GameObject;
class Collider;

class ShuttingDoor : public Component {
public:
    static constexpr int Chance = 15; // per cent of the player's entries

    GameObject* doorMesh = nullptr;
    int rotation = 90; // degrees the leaf swings

    float baseRotation() const { return restYaw; }
    bool IsMoving() const { return moving; }

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDisable() override { moving = false; } // its routine ended with it

protected:
    virtual bool IsEnemyOnPlayerFloor() const;

private:
    Routine OpenAndSlam();

    float restYaw = 0;
    bool moving = false;
};

} // namespace ng
