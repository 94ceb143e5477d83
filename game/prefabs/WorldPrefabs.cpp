#include "game/prefabs/WorldPrefabs.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/CharliePortal.h"
#include "game/prefabs/PickupPrefabs.h"

#include <cmath>
#include <string>

namespace ng::Prefabs {

namespace {

constexpr float PortalWidth = 1.1f, PortalHeight = 2.0f; // metres

struct FurnitureLook {
    std::string_view kind;
    const char* mesh; // a unit shape standing on its pivot, front toward +Z
    Color color;
};

constexpr FurnitureLook furnitureLooks[] = {
    {"wardrobe", "wardrobe", {0.36f, 0.24f, 0.15f, 1}},
    {"cupboard", "cupboard", {0.45f, 0.32f, 0.2f, 1}},
    {"drawer", "chest", {0.4f, 0.28f, 0.18f, 1}},
    {"suitcase", "suitcase", {0.35f, 0.22f, 0.12f, 1}},
    {"freezer", "freezer", {0.85f, 0.87f, 0.88f, 1}},
};

// Pieces of a kind the table does not know open as cupboards, and look like them.
const FurnitureLook& LookOf(std::string_view kind) {
    for (const FurnitureLook& look : furnitureLooks) {
        if (look.kind == kind) return look;
    }
    return furnitureLooks[1];
}

} // namespace

GameObject* LevelGeometry(Scene& scene, std::vector<Vector3> vertices, std::vector<uint32_t> indices) {
    GameObject* object = scene.CreateGameObject("LevelGeometry");
    object->AddComponent<MeshCollider>(std::move(vertices), std::move(indices));
    return object;
}

GameObject* Portal(Scene& scene, Vector3 position, Vector3 entry) {
    GameObject* portal = Marker(scene, "portal", position);
    GameObject* point = scene.CreateGameObject("EntryPoint", portal);
    point->transform().SetPosition(entry);
    portal->AddComponent<CharliePortal>()->entryPoint = &point->transform();

    // A dim violet oval standing on the floor and facing its entry point: it glows in the
    // dark without lighting anything, and nothing collides with it.
    GameObject* glow = scene.CreateGameObject("PortalGlow", portal);
    const Vector3 facing{entry.x - position.x, 0, entry.z - position.z};
    const float yaw = facing.SqrMagnitude() > 1e-6f ? std::atan2(facing.x, facing.z) * Mathf::Rad2Deg : 0.0f;
    glow->transform().localPosition = {0, PortalHeight / 2, 0};
    glow->transform().SetEulerAngles({90, yaw, 0});
    glow->transform().localScale = {PortalWidth, 0.04f, PortalHeight};
    auto* look = glow->AddComponent<MeshRenderer>();
    look->mesh = "cylinder";
    look->material.name = "portal";
    look->material.color = {0.32f, 0.12f, 0.45f, 1};
    look->material.unlit = true;
    return portal;
}

GameObject* Furniture(Scene& scene, std::string_view kind, Vector3 low, Vector3 high, float yawDegrees,
                      std::string_view contains) {
    GameObject* piece = scene.CreateGameObject(std::string(kind));
    piece->SetTag("Furniture");
    piece->SetLayer("Interactable");
    const Vector3 centre = (low + high) * 0.5f;
    piece->transform().SetPosition({centre.x, low.y, centre.z});
    piece->transform().SetEulerAngles({0, yawDegrees, 0});
    const Vector3 size = high - low;
    auto* body = piece->AddComponent<BoxCollider>(size);
    body->center = {0, size.y / 2, 0};
    GameObject* shape = scene.CreateGameObject(std::string(FurnitureBodyName), piece);
    shape->transform().localScale = size;
    auto* look = shape->AddComponent<MeshRenderer>();
    look->mesh = LookOf(kind).mesh;
    look->material.color = LookOf(kind).color;

    // What lies inside sits in the middle of the piece, reachable once it is opened.
    const Vector3 inside{centre.x, low.y + 0.1f, centre.z};
    GameObject* content = nullptr;
    if (contains == "eyes") content = EyeSpot(scene, inside - Vector3{0, 0.8f, 0});
    if (contains == "potion") content = PotionSpot(scene, inside - Vector3{0, 0.8f, 0});
    if (contains == "bag") content = MoneyBag(scene, inside - Vector3{0, 0.15f, 0});
    if (content) content->SetParent(piece);
    return piece;
}

} // namespace ng::Prefabs
