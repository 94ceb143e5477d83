#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frontend/KeyBadge.h"
#include "game/frontend/PCOnly.h"
#include "game/frontend/UIPositionRelativeTo.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

namespace ng::Prefabs {

GameObject* KeyBadge(Scene& scene, GameObject* button, ActionId action) {
    GameObject* badge = scene.CreateGameObject("KeyBadge", button);
    Image* backdrop = badge->AddComponent<Image>();
    backdrop->color = {0.05f, 0.05f, 0.06f, 0.9f};
    backdrop->raycastTarget = false;
    // Its right edge is the point it is placed at: beside the button, never over it.
    Place(badge, HudPlaces::Centre, {92, 30})->pivot = {1.06f, 0.5f};
    Text* key = Label(scene, badge, "Key", {}, 18);
    key->color = {0.98f, 0.8f, 0.32f, 1};
    auto* keys = badge->AddComponent<ng::KeyBadge>();
    keys->action = action;
    keys->label = Handle<Text>(key);
    // On the button's left edge, clear of its caption and its counter.
    auto* place = badge->AddComponent<UIPositionRelativeTo>();
    place->relativeTo = Handle<GameObject>(button);
    place->position = UIRelativeDirection::Left;
    // Taps need no key: a phone's HUD shows none.
    badge->AddComponent<PCOnly>();
    return badge;
}

} // namespace ng::Prefabs
