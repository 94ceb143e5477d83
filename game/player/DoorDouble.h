#pragma once
// A door with two leaves: the second swings the opposite way by default, so both open
// away from the player.

#include "game/player/Door.h"

namespace ng {

class DoorDouble : public Door {
public:
    GameObject* doorMesh2 = nullptr;
    bool reverseAngle = true;

    float baseRotation2() const { return restYaw2; }

    void Awake() override;
    void OpenRotateDoorMesh() override;
    void CloseRotateDoorMesh() override;

private:
    float restYaw2 = 0;
};

} // namespace ng
