#include "game/prefabs/PickupPrefabs.h"

#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace ng::Prefabs {

namespace {
// Tappable things sit a little above the floor, with a collider easy to hit from standing
// height. It is a trigger: the tap's sphere cast sees it, the player walks through it.
GameObject* Tappable(Scene& scene, const char* name, const char* tag, Vector3 position, float radius, float lift) {
    GameObject* object = scene.CreateGameObject(name);
    object->SetTag(tag);
    object->SetLayer("Interactable");
    object->transform().SetPosition(position + Vector3{0, lift, 0});
    object->AddComponent<SphereCollider>(radius)->isTrigger = true;
    return object;
}
} // namespace

GameObject* MoneyBag(Scene& scene, Vector3 position) { return Tappable(scene, "MoneyBag", "MoneyBag", position, 0.3f, 0.25f); }
GameObject* EyeSpot(Scene& scene, Vector3 position) { return Tappable(scene, "Eye", "eyes", position, 0.2f, 0.9f); }
GameObject* PotionSpot(Scene& scene, Vector3 position) {
    GameObject* potion = Tappable(scene, "Potion", "Potion", position, 0.2f, 0.9f);
    auto* look = potion->AddComponent<MeshRenderer>();
    look->mesh = "potion";
    look->material.color = {0.45f, 0.2f, 0.65f, 1};
    return potion;
}

GameObject* Marker(Scene& scene, std::string_view tag, Vector3 position) {
    GameObject* object = scene.CreateGameObject(std::string(tag));
    object->SetTag(std::string(tag));
    object->transform().SetPosition(position);
    return object;
}

} // namespace ng::Prefabs
