#include "game/prefabs/PumpkinPrefab.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/SphereCollider.h"
#include "game/monsters/RunningPumpkinFSM.h"
#include "game/pickups/RunningPumpkinPickup.h"
#include "game/prefabs/BodyPrefabs.h"

namespace ng::Prefabs {

namespace {

using enum BodySwing;

constexpr Color PumpkinOrange{0.95f, 0.45f, 0.05f, 1};
constexpr float EyeHeight = 0.62f;
constexpr float TapRadius = 0.45f;
constexpr float RunSpeed = 3.2f; // m/s: a brisk walk of the player's does not catch it up

// A squat orange ball with ribs round it, a green stalk, a carved face glowing from the
// candle inside, and two short legs it trots on.
constexpr BodyPart pumpkin[] = {
    {"Gourd", "sphere", "", {0, 0.5f, 0}, {0.66f, 0.54f, 0.66f}, {}, Skin()},
    // Lobes a little proud of the gourd, round it every 45 degrees: its ribs.
    {"Rib0", "sphere", "Gourd", {}, {0.36f, 0.5f, 0.72f}, {}, Skin(0.9f)},
    {"Rib45", "sphere", "Gourd", {}, {0.36f, 0.5f, 0.72f}, {0, 45, 0}, Skin(0.85f)},
    {"Rib90", "sphere", "Gourd", {}, {0.36f, 0.5f, 0.72f}, {0, 90, 0}, Skin(0.9f)},
    {"Rib135", "sphere", "Gourd", {}, {0.36f, 0.5f, 0.72f}, {0, 135, 0}, Skin(0.85f)},
    {"Stalk", "cylinder", "Gourd", {0, 0.25f, 0}, {0.06f, 0.12f, 0.06f}, {0, 0, 12}, Own(0.25f, 0.4f, 0.1f)},
    {"Leaf", "sphere", "Gourd", {0.07f, 0.26f, 0.02f}, {0.12f, 0.02f, 0.07f}, {0, 0, -20}, Own(0.2f, 0.5f, 0.12f)},
    // The carving: triangle eyes and nose, a jagged grin, all candle-lit.
    {"EyeLeft", "cone", "Gourd", {-0.11f, 0.06f, 0.3f}, {0.1f, 0.09f, 0.06f}, {}, Own(1, 0.85f, 0.25f)},
    {"EyeRight", "cone", "Gourd", {0.11f, 0.06f, 0.3f}, {0.1f, 0.09f, 0.06f}, {}, Own(1, 0.85f, 0.25f)},
    {"Nose", "cone", "Gourd", {0, -0.02f, 0.34f}, {0.05f, 0.05f, 0.05f}, {}, Own(1, 0.8f, 0.2f)},
    {"Grin", "box", "Gourd", {0, -0.1f, 0.3f}, {0.26f, 0.045f, 0.08f}, {}, Own(1, 0.8f, 0.2f)},
    {"ToothLeft", "box", "Gourd", {-0.05f, -0.085f, 0.33f}, {0.03f, 0.03f, 0.04f}, {}, Skin()},
    {"ToothRight", "box", "Gourd", {0.05f, -0.115f, 0.33f}, {0.03f, 0.03f, 0.04f}, {}, Skin()},
    {"LegLeft", "limb", "", {-0.12f, 0.28f, 0}, {0.07f, 0.28f, 0.07f}, {}, Own(0.2f, 0.35f, 0.1f), Leg, 1},
    {"LegRight", "limb", "", {0.12f, 0.28f, 0}, {0.07f, 0.28f, 0.07f}, {}, Own(0.2f, 0.35f, 0.1f), Leg, -1},
    {"FootLeft", "sphere", "LegLeft", {0, -0.28f, 0.03f}, {0.09f, 0.05f, 0.13f}, {}, Own(0.2f, 0.35f, 0.1f)},
    {"FootRight", "sphere", "LegRight", {0, -0.28f, 0.03f}, {0.09f, 0.05f, 0.13f}, {}, Own(0.2f, 0.35f, 0.1f)},
};

constexpr BodyRecipe pumpkinBody{{pumpkin}, 0.5f};

} // namespace

RunningPumpkinFSM* RunningPumpkin(Scene& scene, Vector3 feet) {
    GameObject* object = scene.CreateGameObject("RunningPumpkin");
    object->SetLayer("Interactable");
    object->transform().SetPosition(feet);
    auto* tap = object->AddComponent<SphereCollider>(TapRadius);
    tap->center = {0, 0.5f, 0};
    tap->isTrigger = true; // tapped, never bumped into
    auto* agent = object->AddComponent<NavMeshAgent>();
    agent->speed = RunSpeed;
    agent->acceleration = 0;
    object->AddComponent<Animator>();
    AddBody(scene, *object, pumpkinBody, PumpkinOrange, object->layer());

    GameObject* eye = scene.CreateGameObject("RaycastOrigin", object);
    eye->transform().localPosition = {0, EyeHeight, 0.2f};
    auto* brain = object->AddComponent<RunningPumpkinFSM>();
    brain->raycastOrigin = &eye->transform();
    brain->pickUpCollider = tap;
    object->AddComponent<RunningPumpkinPickup>();
    return brain;
}

} // namespace ng::Prefabs
