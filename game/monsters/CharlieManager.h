#pragma once
// The brain of Charlie and the other ghosts that travel between portals instead of
// walking between nodes: walk to a portal, fade out sinking into it, come out of another
// fading in, walk on. Chase, search and attack are the hunt every stalker shares, with
// the chase aimed at the player's heart.

#include "engine/core/Handle.h"
#include "game/monsters/StalkingBrain.h"

#include <string_view>
#include <utility>
#include <vector>

namespace ng {

class CharliePortal;

class CharlieManager : public StalkingBrain {
public:
    static constexpr float TravelSeconds = 3.0f;     // each way, into and out of a portal
    static constexpr float ExitSampleRadius = 2.0f;  // metres round an exit's entry point searched for the mesh
    static constexpr std::string_view TransparencyProperty = "_CharlieTransparency";

    float baseTransparency = 1; // opacity of the fully visible ghost

    std::vector<GameObject*> portals;                          // the active portals of the last pair choice
    std::vector<std::pair<GameObject*, CharliePortal*>> chPortals; // the portals found at start
    Handle<GameObject> targetWalkingPortal;      // the portal it walks into
    Handle<GameObject> targetTeleportingPortal;  // the portal it comes out of
    const GameObject* previousTeleportingPortal = nullptr; // the exit of the last leg; only compared
    Transform* entryPoint = nullptr;             // entry point of the portal in use

    CharlieManager();

    // Draws the next leg's pair: a walking portal other than the last exit, an exit other
    // than the walking one, and marks the exit as next. False, with nothing changed, when
    // fewer than two portals are active.
    bool GetPortalsPair();
    // The ghost's opacity: `a` of `baseTransparency`, read by every material that fades.
    void SetCharlieTransparency(float a) const;

    void Start() override;

protected:
    Routine Patrol() override;
    // The entry point of the portal farthest from the player.
    std::optional<Vector3> RevivePoint() override;

private:
    enum class Way { Into, OutOf };
    Routine Travel(Handle<GameObject> portal, Way way);
    Transform& EntryPointOf(GameObject& portal);
    CharliePortal* PortalOf(const GameObject& portal) const;

    bool warnedFewPortals = false;
};

} // namespace ng
