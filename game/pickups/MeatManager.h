#pragma once
// The meat the player carries for the dog: counts the pieces picked up, throws one ahead
// on the meat button, and tells the player about the button at the first pickup. With
// any other monster it does nothing at all.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/CustomSingleton.h"

#include <cstdint>

namespace ng {

class Scene;

class MeatManager : public CustomSingleton<MeatManager> {
public:
    static constexpr float ThrowForce = 150;  // newtons along the player's forward, for one physics step
    static constexpr float ThrowSoundDelay = 0.4f; // seconds

    int32_t meatCounter = 0; // pieces held
    // Builds a piece to throw (a Meat with its dog trigger and a physics body) at a point;
    // set by the level's prefab code.
    GameObject* (*meatTemplate)(Scene& scene, Vector3 position) = nullptr;
    Handle<GameObject> playerT; // the player rig; found at start when not wired
    bool firstTime = true;      // no piece picked up yet in this level

    int32_t GetAvailableMeat() const { return meatCounter; }
    // Throws a piece ahead of the player, when he holds one.
    void LeaveMeat();

    void Awake() override;
    void Start() override;

private:
    void MeatPickedUp();
    // Where a thrown piece appears: a metre ahead at chest height, or short of a wall
    // nearer than that, so that it never starts inside the wall.
    Vector3 ThrowPoint(Vector3 feet, Vector3 forward) const;
    Routine PlayThrowSound();
};

} // namespace ng
