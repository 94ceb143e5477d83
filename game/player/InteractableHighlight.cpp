/*
 * Sets an outline width on the object's material from the player's distance, every frame while in
 * reach. Start decides once whether the difficulty allows it and finds the renderer and the heart;
 * otherwise Update returns at once.
 */
#include "game/player/InteractableHighlight.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameSession.h"
#include "game/player/PlayerManager.h"

namespace ng {

namespace {
// Writes the outline width without building a key once the property exists.
void SetOutline(Material& material, float width) {
    const auto it = material.floats.find(InteractableHighlight::OutlineProperty);
    if (it != material.floats.end()) it->second = width;
    else material.SetFloat(InteractableHighlight::OutlineProperty, width);
}
} // namespace

void InteractableHighlight::Start() {
    highlightEnabled = GameSession::difficulty == Difficulty::Casual || GameSession::difficulty == Difficulty::Easy;
    if (!highlightEnabled) return;
    renderer = Handle<MeshRenderer>(gameObject().GetComponent<MeshRenderer>());
    heart = Handle<GameObject>(PlayerManager::Instance()->Heart());
}

void InteractableHighlight::Update() {
    if (!highlightEnabled) return;
    MeshRenderer* mesh = renderer.Get();
    GameObject* target = heart.Get();
    if (!mesh || !target) return;
    const float squared = Vector3::SqrDistance(transform().Position(), target->transform().Position());
    if (squared < ReachSquared) {
        highlighted = true;
        // Worked on squared distances, which saves a square root: 5 units away gives (70 - 25) /
        // 10000 = 0.0045.
        SetOutline(mesh->material, (ReachSquared - squared) / 10000.0f);
    } else if (highlighted) {
        // The flag lets the zero width be written once on leaving reach, not on every frame spent
        // far away.
        highlighted = false;
        SetOutline(mesh->material, 0);
    }
}

} // namespace ng
