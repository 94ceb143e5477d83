#include "game/prefabs/DoorPrefabs.h"

#include "engine/physics/BoxCollider.h"
#include "game/player/Door.h"

namespace ng::Prefabs {

namespace {

constexpr float LeafThickness = 0.06f;
constexpr float TriggerDepth = 2.6f; // metres of approach, both sides together

// Doors are built with their leaf along local X; doorways whose passage runs along X turn a quarter.
GameObject* Root(Scene& scene, const char* name, DoorPlace place) {
    GameObject* root = scene.CreateGameObject(name);
    root->transform().SetPosition(place.centre);
    root->transform().SetEulerAngles({0, place.spansX ? 0.0f : 90.0f, 0});
    return root;
}

GameObject* Box(Scene& scene, GameObject* parent, const char* name, Vector3 size, Vector3 centre, bool trigger) {
    GameObject* object = scene.CreateGameObject(name, parent);
    auto* box = object->AddComponent<BoxCollider>(size);
    box->center = centre;
    box->isTrigger = trigger;
    return object;
}

} // namespace

GameObject* Door(Scene& scene, DoorPlace place, DoorKind kind, DoorSize size) {
    GameObject* root = Root(scene, kind == DoorKind::Slamming ? "ShuttingDoor" : "Door", place);
    auto* trigger = root->AddComponent<BoxCollider>(Vector3{size.width, size.height, TriggerDepth});
    trigger->center = {0, size.height / 2, 0};
    trigger->isTrigger = true;

    GameObject* blocker = Box(scene, root, "DoorCollider", {size.width, size.height, 0.2f}, {0, size.height / 2, 0}, false);

    GameObject* hinge = scene.CreateGameObject("DoorMesh", root);
    hinge->transform().localPosition = {-size.width / 2, 0, 0};
    Box(scene, hinge, "Leaf", {size.width - 0.05f, size.height - 0.1f, LeafThickness},
        {size.width / 2, (size.height - 0.1f) / 2, 0}, false);

    auto* door = root->AddComponent<ng::Door>();
    door->doorCollider = blocker;
    door->doorMesh = hinge;

    if (kind == DoorKind::Monster) {
        Box(scene, root, "DoorTrigger", {size.width, size.height, size.width}, {0, size.height / 2, 0}, true);
    }
    return root;
}

GameObject* ExitDoor(Scene& scene, DoorPlace place, DoorSize size) {
    GameObject* root = Root(scene, "ExitDoor", place);
    root->SetLayer("Interactable");
    auto* panel = root->AddComponent<BoxCollider>(Vector3{size.width, size.height, 0.2f});
    panel->center = {0, size.height / 2, 0};
    return root;
}

} // namespace ng::Prefabs
