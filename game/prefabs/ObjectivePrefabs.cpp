/*
 * Turns tagged or named level objects into working bags, furniture and doors, and builds the
 * sprint button with its video offer. AddObjective finds the objects the level already holds and
 * adds the components, moving fronts and handles they need; the helpers skip objects that are
 * already set up, so it tolerates being called again. AddSprint builds its widgets first and then
 * hands them to a SprintManager. Both work inside a scene build, which they open and close
 * themselves unless the caller has already begun one.
 */
#include "game/prefabs/ObjectivePrefabs.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"
#include "game/prefabs/WorldPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Localization.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/ButtonShortcut.h"
#include "game/player/Cupboard.h"
#include "game/player/Door.h"
#include "game/player/Drawer.h"
#include "game/player/Freezer.h"
#include "game/player/InteractableHighlight.h"
#include "game/player/InteractionManager.h"
#include "game/player/PlayerActions.h"
#include "game/player/ShuttingDoor.h"
#include "game/player/SprintAnimatorHandler.h"
#include "game/player/SprintManager.h"
#include "game/player/Suitcase.h"
#include "game/player/Wardrobe.h"
#include "game/run/ExitDoor.h"
#include "game/run/MoneyBag.h"
#include "game/run/MoneyBagsManager.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ng::Prefabs {

namespace {

// Metres, like the sizes below; the yaw is in degrees.
constexpr float LeafThickness = 0.05f;
constexpr float DoorOpenYaw = -100; // a cupboard door swings out to the front
constexpr float DrawerFrontHeight = 0.3f;
// Heights of the "drawer" and "door" shapes as modelled. AddLeaf divides by them to get the
// stretch, so they must change together with the shapes.
constexpr float DoorShapeHeight = 2.0f;

template <typename T>
T* Ensure(GameObject& object) {
    if (T* existing = object.GetComponent<T>()) return existing;
    return object.AddComponent<T>();
}

// The mesh name applies only to a renderer created here; an existing one keeps its own mesh.
MeshRenderer* EnsureRenderer(GameObject& object, const char* mesh) {
    MeshRenderer* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) {
        renderer = object.AddComponent<MeshRenderer>();
        renderer->mesh = mesh;
    }
    return renderer;
}

void AddBag(Scene& scene, GameObject& bag) {
    // The MoneyBag marks a finished bag, so a second pass adds no second "Treats" child.
    if (bag.GetComponent<MoneyBag>()) return;
    MeshRenderer* mesh = EnsureRenderer(bag, "bag");
    mesh->material.renderType = RenderTypes::Collectible;
    mesh->material.color = {0.55f, 0.42f, 0.26f, 1}; // burlap
    GameObject* treats = scene.CreateGameObject("Treats", &bag);
    treats->AddComponent<MeshRenderer>()->mesh = "treats";
    // Hidden from the start; the MoneyBag holds the handle through which it can be shown.
    treats->SetActive(false);
    auto* component = bag.AddComponent<MoneyBag>();
    component->meshRenderer = Handle<MeshRenderer>(mesh);
    // No collider is added here: the bag must already have one for this handle to point to
    // anything.
    component->bagCollider = Handle<Collider>(bag.GetComponent<Collider>());
    component->treats = Handle<GameObject>(treats);
    bag.AddComponent<InteractableHighlight>();
}

// The pickup a piece holds: the first child with a collider.
Collider* ContentOf(const GameObject& piece) {
    for (GameObject* child : piece.Children()) {
        if (Collider* collider = child->GetComponent<Collider>()) return collider;
    }
    return nullptr;
}

// What AddLeaf hands back: the front that moves, an empty object marking its open pose, and the
// renderer that draws it.
struct Leaf {
    GameObject* moving = nullptr;
    GameObject* open = nullptr;
    MeshRenderer* look = nullptr;
};

// The moving front of a piece, tappable, on its front face (local +Z). The body stays as
// solid furniture but is no longer tapped itself.
Leaf AddLeaf(Scene& scene, GameObject& piece, bool sliding) {
    BoxCollider* body = piece.GetComponent<BoxCollider>();
    // Without a box collider the piece is treated as a 1 m cube.
    const Vector3 size = body ? body->size : Vector3{1, 1, 1};
    piece.SetLayer(Layers::Default);

    Leaf leaf;
    leaf.moving = scene.CreateGameObject(sliding ? "DrawerFront" : "Leaf", &piece);
    leaf.moving->SetLayer("Interactable");
    leaf.open = scene.CreateGameObject(sliding ? "DrawerOpen" : "LeafOpen", &piece);
    // A drawer front is at most 0.3 m high, and lower on a lower piece; a door covers the full
    // height.
    const float height = sliding ? std::min(size.y, DrawerFrontHeight) : size.y;
    if (sliding) {
        leaf.moving->transform().localPosition = {0, 0, size.z / 2 + LeafThickness / 2};
        auto* front = leaf.moving->AddComponent<BoxCollider>(Vector3{size.x, height, LeafThickness});
        front->center = {0, height / 2, 0};
        // The open pose is pulled out by 0.6 of the depth. For a piece 0.5 m deep the front rests
        // at 0.25 + 0.025 = 0.275 and opens to 0.25 + 0.3 = 0.55.
        leaf.open->transform().localPosition = {0, 0, size.z / 2 + size.z * 0.6f};
    } else {
        // Hinged at the left edge, seen from the front.
        leaf.moving->transform().localPosition = {-size.x / 2, 0, size.z / 2 + LeafThickness / 2};
        auto* door = leaf.moving->AddComponent<BoxCollider>(Vector3{size.x, height, LeafThickness});
        // Shifted half a width from the hinge, so the collider covers the whole front.
        door->center = {size.x / 2, height / 2, 0};
        // Same place as the closed leaf; only the turn differs, so the door pivots without
        // sliding.
        leaf.open->transform().localPosition = leaf.moving->transform().localPosition;
        leaf.open->transform().SetLocalEulerAngles({0, DoorOpenYaw, 0});
    }
    // The shapes are a 1 m wide, 2 m high door and a 0.3 m high drawer front, stretched to
    // this piece's front on a child, so the collider is not stretched with them.
    GameObject* shape = scene.CreateGameObject(sliding ? "DrawerFrontShape" : "LeafShape", leaf.moving);
    // A door 1.6 m high gets a scale of 1.6 / 2 = 0.8, and a drawer front 0.2 m high gets 0.2 /
    // 0.3, about 0.67. Width is used as it is because the shapes are 1 m wide.
    shape->transform().localScale = {size.x, height / (sliding ? DrawerFrontHeight : DoorShapeHeight), 1};
    leaf.look = shape->AddComponent<MeshRenderer>();
    leaf.look->mesh = sliding ? "drawer" : "door";
    // The front is of the same stuff as the body it closes.
    for (const GameObject* child : piece.Children()) {
        if (child->name() != FurnitureBodyName) continue;
        // Without a body child that has a renderer, the front keeps its default material.
        if (const auto* bodyLook = child->GetComponent<MeshRenderer>()) leaf.look->material = bodyLook->material;
    }
    return leaf;
}

template <typename Piece>
Piece* AddHinged(Scene& scene, GameObject& piece, Collider* content) {
    // Unlike in a drawer, the content stays a child of the piece and does not swing with the door.
    const Leaf leaf = AddLeaf(scene, piece, false);
    auto* component = leaf.moving->AddComponent<Piece>();
    component->endTransform = Handle<GameObject>(leaf.open);
    component->ownCollider = Handle<Collider>(leaf.moving->GetComponent<Collider>());
    component->renderer = Handle<MeshRenderer>(leaf.look);
    component->contentCollider = Handle<Collider>(content);
    return component;
}

void AddFurniture(Scene& scene, GameObject& piece) {
    // Children are searched too, because the component of a drawer or a hinged piece sits on its
    // leaf, not on the piece.
    if (piece.GetComponentInChildren<Interactable>(true)) return; // handled already
    // Must come before AddLeaf, which adds a child with a collider: in a piece without content,
    // the leaf would then be taken for the content.
    Collider* content = ContentOf(piece);
    const std::string& kind = piece.name();
    if (kind == "wardrobe") {
        // A wardrobe gets no separate leaf and keeps its layer; the component goes on the piece
        // itself.
        piece.AddComponent<Wardrobe>();
    } else if (kind == "drawer") {
        const Leaf leaf = AddLeaf(scene, piece, true);
        // What the drawer holds comes out with it.
        if (content) content->gameObject().SetParent(leaf.moving);
        auto* drawer = leaf.moving->AddComponent<Drawer>();
        drawer->endTransform = Handle<GameObject>(leaf.open);
        drawer->renderer = Handle<MeshRenderer>(leaf.look);
        drawer->contentCollider = Handle<Collider>(content);
    } else if (kind == "freezer") {
        AddHinged<Freezer>(scene, piece, content)->journalEntry = JournalData::ForEntry(JournalEntryId::HOSPITAL_FRIDGE);
    } else if (kind == "suitcase") {
        AddHinged<Suitcase>(scene, piece, content)->journalEntry = JournalData::ForEntry(JournalEntryId::SUITCASE);
    } else {
        // Any other name falls through to a cupboard, so new furniture opens with a hinged door
        // unless it gets a branch of its own.
        AddHinged<Cupboard>(scene, piece, content);
    }
}

void AddShuttingDoor(GameObject& root) {
    if (root.GetComponent<ShuttingDoor>()) return;
    GameObject* leaf = nullptr;
    for (GameObject* child : root.Children()) {
        if (child->name() == "DoorMesh") leaf = child;
    }
    // A door without a "DoorMesh" child is left as it is.
    if (!leaf) return;
    root.AddComponent<ShuttingDoor>()->doorMesh = leaf;
}

} // namespace

void AddObjective(Scene& scene) {
    // Whoever opens the build closes it: inside a caller's build this must not end it early, or
    // objects would wake before the caller has finished wiring.
    const bool building = scene.IsBuilding();
    if (!building) scene.BeginBuild(); // wire every reference before anything wakes

    // Hidden managers count as well, so a repeated call does not create a second one.
    if (!scene.FindObjectOfType<MoneyBagsManager>(true)) scene.CreateGameObject("MoneyBagsManager")->AddComponent<MoneyBagsManager>();
    if (!scene.FindObjectOfType<InteractionManager>(true)) scene.CreateGameObject("InteractionManager")->AddComponent<InteractionManager>();

    std::vector<GameObject*> found;
    scene.FindGameObjectsWithTag("MoneyBag", found);
    for (GameObject* bag : found) AddBag(scene, *bag);

    if (GameObject* exit = scene.Find("ExitDoor")) Ensure<ExitDoor>(*exit);

    // The list is reused for each pass; emptying it keeps bags from being handled as furniture.
    found.clear();
    scene.FindGameObjectsWithTag("Furniture", found);
    for (GameObject* piece : found) AddFurniture(scene, *piece);

    // Collect first: adding components while walking the scene's list is not safe.
    found.clear();
    for (const auto& object : scene.Objects()) {
        // These doors are recognised by object name, not by tag, and destroyed ones still in the
        // list are passed over.
        if (object->name() == "ShuttingDoor" && !object->IsDestroyed()) found.push_back(object.get());
    }
    for (GameObject* door : found) AddShuttingDoor(*door);

    if (!building) scene.EndBuild();
}

SprintManager* AddSprint(GameObject* hudRoot) {
    // Without a HUD there is nothing to attach to, and callers get nullptr.
    if (!hudRoot) return nullptr;
    Scene& scene = hudRoot->scene();
    const bool building = scene.IsBuilding();
    if (!building) scene.BeginBuild();

    GameObject* root = scene.CreateGameObject("Sprint", hudRoot);
    GameObject* buttonObject = scene.CreateGameObject("SprintButton", root);
    auto* button = buttonObject->AddComponent<Button>();
    buttonObject->AddComponent<ButtonShortcut>()->action = PlayerActions::Sprint; // also the left stick's click
    auto* animator = buttonObject->AddComponent<Animator>();
    buttonObject->AddComponent<SprintAnimatorHandler>()->animator = animator;
    GameObject* plus = scene.CreateGameObject("Plus", buttonObject);
    Text* caption = scene.CreateGameObject("SprintCaption", buttonObject)->AddComponent<Text>();
    caption->text = Localization::Get("SprintButtonCaption");
    caption->fontSize = 16;
    Place(&caption->gameObject(), HudPlaces::Centre, {110, 28});
    KeyBadge(scene, buttonObject, PlayerActions::Sprint);
    GameObject* counterObject = scene.CreateGameObject("SprintCounter", root);
    auto* counter = counterObject->AddComponent<Text>();
    buttonObject->AddComponent<Image>()->color = HudPlaces::ButtonBackdrop;
    Place(buttonObject, HudPlaces::BottomRight, {110, 110}, {-30, -170});
    // Same corner, inset and width as the button, so the two stay in one column; moving the button
    // means moving this too.
    Place(counterObject, HudPlaces::BottomRight, {110, 32}, {-30, -174});
    GameObject* offer = scene.CreateGameObject("SprintOffer", root);
    offer->AddComponent<Image>()->color = {0, 0, 0, 0.8f};
    // The offer starts hidden and its buttons are its children, so they appear and disappear with
    // it.
    offer->SetActive(false);
    // The watch button is wired to the rewarded videos by the run's flow.
    const std::pair<const char*, const char*> choices[] = {{"SprintWatchButton", "Watch a video to sprint"},
                                                           {"SprintCloseButton", "Close"}};
    for (const auto& [name, caption] : choices) {
        GameObject* choice = scene.CreateGameObject(name, offer);
        choice->AddComponent<Image>()->color = HudPlaces::ButtonBackdrop;
        choice->AddComponent<Text>()->text = caption;
        choice->AddComponent<Button>();
    }
    // Runs after the loop, once both choices are children of the offer.
    StackInMiddle(offer);

    auto* sprint = root->AddComponent<SprintManager>();
    sprint->buttonSprint = button;
    sprint->counter = counter;
    sprint->plus = plus;
    sprint->MENU = offer;
    // The handle is checked at each press, so a button that outlives the manager does nothing.
    button->AddListener([handle = Handle<SprintManager>(sprint)] {
        if (SprintManager* live = handle.Get()) live->opensprintad(true);
    });
    for (GameObject* choice : offer->Children()) {
        // Buttons are told apart by object name: only the close button gets a listener here.
        if (choice->name() != "SprintCloseButton") continue;
        choice->GetComponent<Button>()->AddListener([handle = Handle<SprintManager>(sprint)] {
            if (SprintManager* live = handle.Get()) live->CloseOffer();
        });
    }

    // Closing the build comes last, when the manager has its widgets and both listeners are in
    // place.
    if (!building) scene.EndBuild();
    return sprint;
}

} // namespace ng::Prefabs
