#pragma once
// A money bag (a treat in Halloween mode). Tapping it picks it up, unless the player
// already has enough. In endless mode it comes back instead of going away: once the
// player has left its floor, at the next check (every 60 seconds).

#include "engine/core/Handle.h"
#include "game/player/Interactable.h"

namespace ng {

class Collider;
class MeshRenderer;

class MoneyBag : public Interactable {
public:
    static constexpr float RespawnCheckSeconds = 60;

    Handle<MeshRenderer> meshRenderer;
    Handle<Collider> bagCollider;
    Handle<MeshRenderer> glowRenderer; // lit while the bag-vision potion runs
    Handle<GameObject> treats;         // shown instead of the bag in Halloween mode
    int moneyBagId = 0;

    bool IsWaitingToRespawn() const { return respawning; }

    void Start() override;
    void Clicked() override;
    void OnPointerDown(const PointerEventData& /*event*/) override { Clicked(); }

private:
    Routine Respawn();
    void SetShown(bool shown);

    bool respawning = false;
};

} // namespace ng
