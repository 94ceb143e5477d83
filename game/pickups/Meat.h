#pragma once
// A piece of meat for the dog, lying in the level or thrown by the player. Tapping it
// picks it up, until the dog has noticed it: then it is the dog's. In a level without the
// dog the placed pieces are gone from the start.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/player/Interactable.h"

namespace ng {

class Rigidbody;

class Meat : public Interactable {
public:
    static constexpr float SettleSeconds = 0.5f; // lying still this long pins a piece where it lies

    Handle<GameObject> parent; // the whole piece; its own object when not wired
    bool canBeCollected = true;

    void Awake() override;
    void Update() override;
    void Clicked() override;

private:
    Rigidbody* body = nullptr;
    float stillFor = 0;
};

} // namespace ng
