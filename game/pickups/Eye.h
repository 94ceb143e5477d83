#pragma once
// A placed eye. Tapping it hands it to the eye stock; in endless mode it hides and comes
// back once the player has left its floor.

#include "engine/core/Handle.h"
#include "game/player/Interactable.h"

namespace ng {

class Collider;
class MeshRenderer;

class Eye : public Interactable {
public:
    static constexpr float RespawnCheckPeriod = 60.0f; // seconds

    // Found on the eye's own object when not wired.
    Handle<MeshRenderer> meshRenderer;
    Handle<Collider> eyeCollider;

    void Awake() override;
    void Clicked() override;
    void OnPointerDown(const PointerEventData& event) override;
    bool IsTaken() const { return isTaken; }

private:
    Routine Respawn();
    void Show(bool visible);
    bool isTaken = false;
};

} // namespace ng
