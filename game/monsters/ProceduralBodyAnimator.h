#pragma once
// Poses a body built of parts from what its owner is doing, until the game has animated
// models: legs and arms swing with the ground covered, the body bobs and leans at speed,
// breathes when still, lunges and reaches on the animator's "attack" and holds that
// reach over the caught player until another trigger comes. Only child transforms move;
// the owner's collider, agent and cameras are never touched.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ng {

class Animator;

// How a part moves with the gait; `phase` +1 or -1 says which half of the stride it leads.
enum class BodySwing { None, Leg, Arm, Tail };

class ProceduralBodyAnimator : public Component {
public:
    // Set by the prefab.
    Transform* body = nullptr;  // carries every part: bobs, breathes, leans and lunges
    Animator* anim = nullptr;   // optional: without one the body only walks and breathes
    float strideLength = 1.4f;  // metres covered by one full swing of the legs
    bool hovers = false;        // floats above its feet: a slow drift instead of a step bob

    // Registers a part at its rest pose, the one every swing is measured from.
    void AddPart(Transform& part, BodySwing swing, float phase);

    void Start() override;
    void Update() override;

private:
    struct Part {
        Transform* transform;
        Quaternion rest;
        BodySwing swing;
        float phase;
    };

    void Pose(float swingDegrees, float walk, float run);

    std::vector<Part> parts;
    Vector3 restBodyPosition;
    Quaternion restBodyRotation;
    Vector3 lastPosition;
    float speed = 0;      // m/s over the ground, smoothed
    float gait = 0;       // radians through the stride
    float clock = 0;      // seconds, for breathing and wagging
    float attackTime = -1; // seconds since the attack began; negative when not attacking
};

} // namespace ng
