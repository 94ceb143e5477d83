#include "game/prefabs/DoorPrefabs.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/DoorTrigger.h"
#include "game/player/Door.h"
#include "game/player/DoorDouble.h"

namespace ng::Prefabs {

namespace {

constexpr float LeafThickness = 0.06f;
constexpr float TriggerDepth = 2.6f; // metres of approach, both sides together
constexpr float ShapeWidth = 1, ShapeHeight = 2, ShapeThickness = 0.05f; // the "door" shape's leaf
constexpr Color DoorWood{0.3f, 0.2f, 0.13f, 1};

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

// The drawn leaf, stretched from the "door" shape (hinged at its left edge) to `size`.
void LeafShape(Scene& scene, GameObject* hinge, Vector3 at, Vector3 size) {
    GameObject* shape = scene.CreateGameObject("LeafShape", hinge);
    shape->transform().localPosition = at;
    shape->transform().localScale = {size.x / ShapeWidth, size.y / ShapeHeight, size.z / ShapeThickness};
    auto* look = shape->AddComponent<MeshRenderer>();
    look->mesh = "door";
    look->material.color = DoorWood;
}

// A leaf on its hinge at `x` along the doorway, turned `yaw` degrees at rest.
GameObject* Hinge(Scene& scene, GameObject* root, const char* name, float x, float yaw, float width, float height) {
    GameObject* hinge = scene.CreateGameObject(name, root);
    hinge->transform().localPosition = {x, 0, 0};
    hinge->transform().SetLocalEulerAngles({0, yaw, 0});
    const Vector3 leaf{width - 0.05f, height - 0.1f, LeafThickness};
    Box(scene, hinge, "Leaf", leaf, {width / 2, leaf.y / 2, 0}, false);
    LeafShape(scene, hinge, {(width - leaf.x) / 2, 0, 0}, leaf);
    return hinge;
}

} // namespace

GameObject* Door(Scene& scene, DoorPlace place, DoorKind kind, DoorSize size) {
    GameObject* root = Root(scene, kind == DoorKind::Slamming ? "ShuttingDoor" : "Door", place);
    auto* trigger = root->AddComponent<BoxCollider>(Vector3{size.width, size.height, TriggerDepth});
    trigger->center = {0, size.height / 2, 0};
    trigger->isTrigger = true;

    GameObject* blocker = Box(scene, root, "DoorCollider", {size.width, size.height, 0.2f}, {0, size.height / 2, 0}, false);

    // Wired while switched off: the door reads its leaves' rest poses when it wakes.
    root->SetActive(false);
    if (kind == DoorKind::Double) {
        // The second leaf hangs from the other jamb, turned round so that it too opens
        // from its hinge along its local X.
        const float leafWidth = size.width / 2;
        GameObject* first = Hinge(scene, root, "DoorMesh", -size.width / 2, 0, leafWidth, size.height);
        GameObject* second = Hinge(scene, root, "DoorMesh2", size.width / 2, 180, leafWidth, size.height);
        auto* door = root->AddComponent<DoorDouble>();
        door->doorCollider = blocker;
        door->doorMesh = first;
        door->doorMesh2 = second;
    } else {
        GameObject* hinge = Hinge(scene, root, "DoorMesh", -size.width / 2, 0, size.width, size.height);
        auto* door = root->AddComponent<ng::Door>();
        door->doorCollider = blocker;
        door->doorMesh = hinge;
    }
    root->SetActive(true);
    // Not one of the door's own colliders: lessons and breaks leave it reporting.
    if (kind == DoorKind::Monster) {
        Box(scene, root, "DoorTrigger", {size.width, size.height, size.width}, {0, size.height / 2, 0}, true)
            ->AddComponent<DoorTrigger>();
    }
    return root;
}

GameObject* ExitDoor(Scene& scene, DoorPlace place, DoorSize size) {
    GameObject* root = Root(scene, "ExitDoor", place);
    root->SetLayer("Interactable");
    const Vector3 panelSize{size.width, size.height, 0.2f};
    auto* panel = root->AddComponent<BoxCollider>(panelSize);
    panel->center = {0, size.height / 2, 0};
    LeafShape(scene, root, {-size.width / 2, 0, 0}, panelSize);
    return root;
}

} // namespace ng::Prefabs
