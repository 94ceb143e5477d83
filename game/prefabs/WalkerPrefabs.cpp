/*
 * Builds two kinds of level object from plain parts. The rat borrows a catalogued monster's body,
 * shrinks it and gets a navigation agent and a patrol over the nodes it is given. The mirror is a
 * box frame with a thin glass and a trigger volume in front, and its gate is a separate marker
 * placed elsewhere in the level.
 */
#include "game/prefabs/WalkerPrefabs.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/NavAgent.h"
#include "game/monsters/Patrol.h"
#include "game/monsters/ProceduralBodyAnimator.h"
#include "game/monsters/Teleport.h"
#include "game/prefabs/BodyPrefabs.h"
#include "game/prefabs/BodyRecipes.h"
#include "game/prefabs/PickupPrefabs.h"

namespace ng::Prefabs {

namespace {

constexpr float RatScale = 0.25f; // of the rat monster's body, which it borrows
constexpr float RatSpeed = 1.2f;  // m/s: it scurries, it does not chase
constexpr Color RatFur{0.33f, 0.3f, 0.28f, 1};

constexpr float MirrorWidth = 0.9f, MirrorHeight = 1.9f, MirrorDepth = 0.08f;
constexpr float TriggerDepth = 0.5f; // metres in front of the glass that count as walking in
constexpr Color MirrorFrame{0.32f, 0.22f, 0.1f, 1};
constexpr Color MirrorGlass{0.3f, 0.38f, 0.48f, 1}; // a cold, faint shine in the dark
constexpr Color GateGlow{0.25f, 0.32f, 0.42f, 1};

// `at` and `size` are in the parent's local space, so a piece turns with its parent. An unlit
// piece shows its own colour whatever light reaches it.
void Shape(Scene& scene, GameObject* parent, const char* name, const char* mesh, Vector3 at, Vector3 size, Color color,
           bool unlit = false) {
    GameObject* shape = scene.CreateGameObject(name, parent);
    shape->transform().localPosition = at;
    shape->transform().localScale = size;
    auto* look = shape->AddComponent<MeshRenderer>();
    look->mesh = mesh;
    look->material.color = color;
    look->material.unlit = unlit;
}

} // namespace

GameObject* Rat(Scene& scene, Vector3 feet, std::vector<GameObject*> nodes) {
    // Wired while switched off, so that the walker wakes with its nodes already set.
    GameObject* rat = scene.CreateGameObject("Rat");
    rat->SetActive(false);
    rat->transform().SetPosition(feet);
    auto* agent = rat->AddComponent<NavMeshAgent>();
    agent->speed = RatSpeed;
    agent->stoppingDistance = 0.2f;
    // The catalogue may have no such record; the rat then gets the plain figure instead of
    // failing.
    const MonsterRecord* look = MonsterCatalog::Shipped().FindObject("Enemy_Rat");
    ProceduralBodyAnimator* body = AddBody(scene, *rat, look ? look->Body() : PlainFigureRecipe(), RatFur, rat->layer());
    body->body->localScale = Vector3::One() * RatScale;
    // The stride shrinks with the body: at a quarter of the size the legs must cycle four times as
    // often to cover the same ground.
    body->strideLength *= RatScale;
    rat->AddComponent<NavAgent>()->_nodes = std::move(nodes);
    rat->AddComponent<Patrol>();
    rat->SetActive(true);
    return rat;
}

GameObject* TeleportMirror(Scene& scene, Vector3 feet, float yawDegrees, Vector3 gate) {
    GameObject* mirror = scene.CreateGameObject("Teleport");
    mirror->transform().SetPosition(feet);
    mirror->transform().SetEulerAngles({0, yawDegrees, 0});
    // The frame is 0.12 larger than the glass both ways, which leaves a 0.06 border on each side.
    Shape(scene, mirror, "Frame", "box", {0, MirrorHeight / 2, 0}, {MirrorWidth + 0.12f, MirrorHeight + 0.12f, MirrorDepth},
          MirrorFrame);
    // The glass is 0.01 thick and centred at 0.04 + 0.005 = 0.045, so its back touches the frame's
    // front face at 0.04 and the two never share a surface that would flicker.
    Shape(scene, mirror, "Glass", "box", {0, MirrorHeight / 2, MirrorDepth / 2 + 0.005f},
          {MirrorWidth, MirrorHeight, 0.01f}, MirrorGlass, true);
    auto* trigger = mirror->AddComponent<BoxCollider>(Vector3{MirrorWidth, MirrorHeight, TriggerDepth});
    // Centred at half its depth, the box runs from z = 0 to 0.5 on the mirror's front side only;
    // walking behind it does not enter the trigger.
    trigger->center = {0, MirrorHeight / 2, TriggerDepth / 2};
    trigger->isTrigger = true;
    mirror->AddComponent<ng::Teleport>();

    // The gate has no parent, so `gate` is a world position and the mirror's place and yaw do not
    // affect it.
    GameObject* exit = Marker(scene, "MansionPortal", gate);
    Shape(scene, exit, "Glow", "cylinder", {0, 0.01f, 0}, {0.8f, 0.02f, 0.8f}, GateGlow, true);
    return mirror;
}

} // namespace ng::Prefabs
