/*
 * Builds a piece of meat from simple shapes and sets up throwing it from the HUD. A piece is a
 * tappable rolling body whose child volume carries the dog's trigger, both tied back to the piece
 * by handles. AddMeat gives the manager MeatPiece as its template, so thrown pieces are made by
 * the same code as those that lie in the level from the start. The meat button reaches the manager
 * through a handle.
 */
#include "game/prefabs/MeatPrefabs.h"

#include "engine/core/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/ButtonShortcut.h"
#include "game/monsters/MeatDogTrigger.h"
#include "game/pickups/Meat.h"
#include "game/pickups/MeatButton.h"
#include "game/pickups/MeatManager.h"
#include "game/player/PlayerActions.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

namespace ng::Prefabs {

namespace {

constexpr float PieceRadius = 0.14f;    // metres: the body that rolls and the tap target
constexpr float NoticeRadius = 3.5f;    // metres round the piece in which the dog notices it
constexpr Color Flesh{0.62f, 0.16f, 0.12f, 1};
constexpr Color Bone{0.9f, 0.87f, 0.78f, 1};

// Adds one drawn shape to the piece. Parts get no collider, so the shapes don't affect how the
// piece rolls or where it can be tapped.
GameObject* Part(Scene& scene, GameObject* piece, const char* name, const char* mesh, Vector3 at, Vector3 size, Color color) {
    GameObject* part = scene.CreateGameObject(name, piece);
    part->transform().localPosition = at;
    part->transform().localScale = size;
    auto* look = part->AddComponent<MeshRenderer>();
    look->mesh = mesh;
    look->material.color = color;
    look->material.renderType = RenderTypes::Collectible;
    return part;
}

} // namespace

GameObject* MeatPiece(Scene& scene, Vector3 position) {
    GameObject* piece = scene.CreateGameObject("Meat");
    piece->SetTag("Meat");
    piece->SetLayer("Interactable");
    piece->transform().SetPosition(position);
    piece->AddComponent<SphereCollider>(PieceRadius);
    auto* body = piece->AddComponent<Rigidbody>();
    body->drag = 0.5f;
    body->angularDrag = 2.0f;

    // A drumstick: a red lump of flesh with a white bone and its knuckle sticking out.
    Part(scene, piece, "Flesh", "sphere", {-0.04f, 0, 0}, {0.26f, 0.17f, 0.19f}, Flesh);
    // The cylinder stands along Y: laid on its side along X.
    Part(scene, piece, "Bone", "cylinder", {0.14f, 0, 0}, {0.05f, 0.16f, 0.05f}, Bone)->transform().SetLocalEulerAngles({0, 0, 90});
    // Two small spheres, 0.05 apart across the end of the bone, make the knuckle.
    for (const float side : {-0.025f, 0.025f}) Part(scene, piece, "Knuckle", "sphere", {0.21f, 0, side}, {0.06f, 0.06f, 0.06f}, Bone);

    auto* meat = piece->AddComponent<Meat>();
    meat->parent = Handle<GameObject>(piece);

    // The notice volume is a child because it needs a layer of its own: the piece itself must stay
    // on "Interactable" to be tapped.
    GameObject* volume = scene.CreateGameObject("MeatDogTrigger", piece);
    volume->SetLayer("MeatTrigger");
    volume->AddComponent<SphereCollider>(NoticeRadius)->isTrigger = true;
    auto* trigger = volume->AddComponent<MeatDogTrigger>();
    trigger->parent = Handle<GameObject>(piece);
    trigger->meatInteraction = Handle<Meat>(meat);
    // Walls and closed doors hide the meat from the dog; the dog's body is what is seen.
    trigger->layerMask = Layers::Mask({"Default", "Enemy"});
    return piece;
}

// The centre goes 0.14 + 0.02 = 0.16 m above the floor point, so the body starts just clear of the
// floor instead of sunk into it.
GameObject* MeatSpot(Scene& scene, Vector3 floorPoint) { return MeatPiece(scene, floorPoint + Vector3{0, PieceRadius + 0.02f, 0}); }

void AddMeat(Scene& scene, Button* meatButton) {
    GameObject* rig = nullptr;
    // If several live objects carry the tag, the last one in the scene's list is used. With none,
    // the manager has no parent and its playerT stays unset.
    for (const auto& object : scene.Objects()) {
        if (object->CompareTag("Player") && !object->IsDestroyed()) rig = object.get();
    }
    GameObject* holder = scene.CreateGameObject("MeatManager", rig);
    auto* manager = holder->AddComponent<MeatManager>();
    manager->meatTemplate = &MeatPiece;
    if (rig) manager->playerT = Handle<GameObject>(rig);
    // A level without the button still gets its manager.
    if (!meatButton) return;

    GameObject& button = meatButton->gameObject();
    button.AddComponent<ButtonShortcut>()->action = PlayerActions::ThrowMeat;
    Text* caption = Label(scene, &button, "MeatCaption", Localization::Get("MeatButtonCaption"), 16);
    Place(&caption->gameObject(), HudPlaces::TopCentre, {90, 24}, {0, 6});
    KeyBadge(scene, &button, PlayerActions::ThrowMeat);
    auto* hiding = button.AddComponent<MeatButton>();
    hiding->panel = Handle<GameObject>(&button);
    // The listener holds a handle, not the raw pointer, so a press after the manager is gone does
    // nothing.
    meatButton->AddListener([alive = Handle<MeatManager>(manager)] {
        if (MeatManager* live = alive.Get()) live->LeaveMeat();
    });
}

} // namespace ng::Prefabs
