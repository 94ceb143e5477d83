#pragma once
// Which floor a point is on, where the player and the monsters are, and whether the
// monster shares the player's floor. Levels are buildings of up to three floors; the level
// file gives the heights at which floor 1 and floor 2 begin. The atmosphere (flickering
// lights, props) hangs on `FloorChanged`, posted only when the answer changes.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class FloorManager : public CustomSingleton<FloorManager> {
public:
    float floor1 = 2.5f; // metres: from here up is floor 1
    float floor2 = 5.5f; // metres: from here up is floor 2

    // The player camera (found by its tag at start unless wired) and the monsters of the
    // level, wired by the level's prefab code; a monster the level lacks stays empty and is
    // never on the player's floor.
    Handle<GameObject> playerT;
    Handle<GameObject> daruroT, charlieT, dogT;
    Handle<GameObject> ene; // the object tagged "Enemy"

    // Last computed floors; -1 until computed (or when the object is missing).
    int daruroFloor = -1, charlieFloor = -1, dogFloor = -1, playerFloor = -1;
    bool isEnemyOnTheSameFloor = false;
    bool wasEnemyOnSameFloor = false;
    double lastCheckTime = 0;
    double lastCheckIfTheSameFloor = 0;

    static constexpr float FloorUpdatePeriod = 1.0f;   // seconds
    static constexpr float SameFloorPeriod = 1.5f;     // seconds
    static constexpr float CloseDistance = 12.0f;      // metres

    // 0 below floor1, 1 below floor2, else 2 (a point exactly at a boundary is on the upper floor).
    int GetFloor(Vector3 position) const;
    int GetPlayerFloor() const { return playerFloor; }
    bool IsEnemyOnTheFloor() const { return isEnemyOnTheSameFloor; }
    // The current monster within 12 metres of the player camera.
    bool IsEnemyClose();

    void Start() override;
    void Update() override;

private:
    int FloorOf(const Handle<GameObject>& object) const;
    bool IsClose(const Handle<GameObject>& object) const;
    bool EvaluateSameFloor() const;
    GameObject* Enemy();
};

} // namespace ng
