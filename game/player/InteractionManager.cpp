#include "game/player/InteractionManager.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/MessageIds.h"
#include "game/player/Interactable.h"
#include "game/player/PlayerActions.h"
#include "game/player/PlayerManager.h"

#include <cmath>

namespace ng {

namespace {
bool IsAncestorOf(const GameObject* maybeAncestor, const GameObject* object) {
    for (const GameObject* at = object->Parent(); at; at = at->Parent()) {
        if (at == maybeAncestor) return true;
    }
    return false;
}
} // namespace

void InteractionManager::Awake() {
    layerMask = Layers::Mask({"Interactable"});
    // Anything solid that is neither tappable nor the player's own body hides what is behind it.
    occluderMask = ~(layerMask | Layers::Mask({"LocalPlayer"}));
    occluders.reserve(16);
    // A level starts with no interaction running, whatever the last level left behind.
    Interactable::InteractionEnd();
    Messenger::AddObserver(this, MessageIds::InputEnabled, [this] { isInputOn = true; });
    Messenger::AddObserver(this, MessageIds::InputDisabled, [this] { isInputOn = false; });
}

Vector2 InteractionManager::ScreenSize() {
    return {static_cast<float>(Application::ScreenWidth()), static_cast<float>(Application::ScreenHeight())};
}

GameObject* InteractionManager::CameraObject() {
    if (GameObject* cached = mainCamera.Get()) return cached;
    GameObject* found = PlayerManager::Instance()->PlayerCamera();
    mainCamera = Handle<GameObject>(found);
    return found;
}

bool InteractionManager::ScreenPointToRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const {
    GameObject* camera = mainCamera.Get();
    if (!camera) camera = const_cast<InteractionManager*>(this)->CameraObject();
    if (!camera) return false;
    const Camera* lens = camera->GetComponent<Camera>();
    const float fieldOfView = lens ? lens->fieldOfView : 60.0f;
    // A pinhole through the viewport point: x and y in -1..1 across the screen.
    const Vector2 screen = ScreenSize();
    const float x = screenPoint.x / screen.x * 2 - 1;
    const float y = screenPoint.y / screen.y * 2 - 1;
    const float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfWidth = halfHeight * screen.x / screen.y;
    const Transform& view = camera->transform();
    origin = view.Position();
    direction = view.TransformDirection(Vector3{x * halfWidth, y * halfHeight, 1}.Normalized());
    return true;
}

bool InteractionManager::Hidden(Vector3 origin, const RaycastHit& hit) {
    const Vector3 toHit = hit.point - origin;
    const float distance = toHit.Magnitude();
    if (distance < 1e-4f) return false;
    PhysicsWorld::Current().RaycastAll(origin, toHit, distance, occluderMask, QueryTriggers::Ignore, occluders);
    for (const RaycastHit& blocker : occluders) {
        // The carcass of a piece of furniture does not hide what it holds.
        if (blocker.gameObject && !IsAncestorOf(blocker.gameObject, hit.gameObject)) return true;
    }
    return false;
}

GameObject* InteractionManager::CastFrom(Vector3 origin, Vector3 direction) {
    PhysicsWorld* physics = PhysicsWorld::TryCurrent();
    if (!physics) return nullptr;
    const PhysicsQueryBatch aim(*physics); // the cast and the look for what hides its hit
    const auto hit = physics->SphereCast(origin, CastRadius, direction, CastDistance, layerMask, QueryTriggers::Collide);
    if (!hit || !hit->gameObject || hit->gameObject->CompareTag("InteractableBlocker")) return nullptr;
    if (Hidden(origin, *hit)) return nullptr;
    return hit->gameObject;
}

GameObject* InteractionManager::ObjectAtScreenPoint(Vector2 screenPoint) {
    Vector3 origin, direction;
    if (!ScreenPointToRay(screenPoint, origin, direction)) return nullptr;
    return CastFrom(origin, direction);
}

void InteractionManager::Update() {
    // With the cursor locked the crosshair is the aim: what lies under it within reach is
    // worked out every frame, for the crosshair to show and for a click or Use to take.
    const Vector2 middle = ScreenSize() * 0.5f;
    const bool aiming = isInputOn && Input::IsCursorLocked();
    aimed = Handle<GameObject>(aiming ? ObjectAtScreenPoint(middle) : nullptr);
    if (!isInputOn) return;
    // A tap or a click that lands on the interface is the interface's, never the level's.
    GameObject* chosen = nullptr;
    const int touches = Input::touchCount();
    for (int i = 0; i < touches && !chosen; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.phase == TouchPhase::Began && !UiEventSystem::IsPointerOverUi(touch.fingerId)) chosen = ObjectAtScreenPoint(touch.position);
    }
    if (!chosen && Input::GetMouseButtonDown(0) && !UiEventSystem::IsPointerOverUi()) {
        chosen = aiming ? aimed.Get() : ObjectAtScreenPoint(Input::mousePosition());
    }
    if (!chosen && Input::GetActionDown(PlayerActions::Use)) chosen = aiming ? aimed.Get() : ObjectAtScreenPoint(middle);
    if (!chosen) return;

    const float now = static_cast<float>(Time::time());
    if (now - lastInteraction <= Cooldown) return;
    if (Interactable* target = chosen->GetComponent<Interactable>()) {
        lastInteraction = now;
        target->TryInteract();
    }
}

} // namespace ng
