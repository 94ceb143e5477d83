/*
 * Small builders the menu's windows share: a coin mark made of two coloured quads, and thin
 * wrappers that fix the windows' backdrop and tie a close button to its window.
 */
#include "game/scenes/MenuWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prefabs/HudLayout.h"

namespace ng::MenuWidgets {

Image* Coin(Scene& scene, GameObject* parent, std::string_view name, float size) {
    GameObject* coin = Widget(scene, parent, name);
    Image* face = coin->AddComponent<Image>();
    face->color = CoinYellow;
    // Coins also lie on buttons, so neither quad may take the press meant for the button beneath.
    face->raycastTarget = false;
    // A darker ring inside the face; it reads as a coin rather than a yellow box.
    Image* ring = Widget(scene, coin, "Ring")->AddComponent<Image>();
    ring->color = {0.78f, 0.6f, 0.2f, 1};
    ring->raycastTarget = false;
    // Only the ring is placed here, 16.5 wide for a size of 30; the caller still has to place the
    // face.
    Prefabs::Place(&ring->gameObject(), {0.5f, 0.5f}, {size * 0.55f, size * 0.55f});
    return face;
}

Canvas* Window(Scene& scene, GameObject* parent, std::string_view name, int sortingOrder) {
    return Prefabs::Window(scene, parent, name, sortingOrder, {0.01f, 0.01f, 0.02f, 1});
}

void SetCloseButton(Canvas* window, Button* close) { window->cancelButton = Handle<Button>(close); }

} // namespace ng::MenuWidgets
