#pragma once
// Tilts a monster's visible model to the slope of the navigation mesh just ahead of it
// (stairs, ramps): the heading follows the agent at once, the pitch eases in. While the
// player is being caught the model stares at him instead.
//
// The model stays a child of the monster at its feet, so it moves, hides and goes with
// it; setting its world rotation every frame frees it from the agent's turning all the same.
// The body animator poses the parts below the model, never the model itself.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace ng {

class NavMeshAgent;

class RotateAccordingToNavmeshCurvature : public Component {
public:
    static constexpr float SampleRadius = 0.2f; // metres around the ahead point searched for the mesh
    static constexpr float PitchResponse = 10;  // 1/s: how fast the model eases into a slope

    float lookAhead = 0.1f;              // metres ahead of the agent where the slope is sampled
    Transform* monsterT = nullptr;       // set by the prefab: the visible model
    NavMeshAgent* agent = nullptr;       // the object's own, taken at start
    bool deathSequence = false;          // from PlayerCaught until PlayerRevived
    Vector3 agentAheadPosition;
    Vector3 hitPoint;

    void Start() override;
    void Update() override;

private:
    Handle<GameObject> player;
};

} // namespace ng
