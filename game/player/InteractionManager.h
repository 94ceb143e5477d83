#pragma once
// Turns taps into interactions: each frame a thin sphere is cast from the main camera
// through every touch that just began (and through the centre of the screen for a mouse
// click with the cursor locked or the Use action: E unless rebound, the gamepad's A),
// against tappable things only. The first tap that reaches one starts its interaction,
// at most one every quarter of a second.
// Touches and clicks that land on the interface are left to it.
//
// Pickups are trigger volumes so the player walks through them, so the cast sees
// triggers; walls and shut furniture in between still hide what lies behind them.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Vector2.h"
#include "engine/physics/RaycastHit.h"
#include "game/core/CustomSingleton.h"

#include <optional>
#include <vector>

namespace ng {

class Interactable;

class InteractionManager : public CustomSingleton<InteractionManager> {
public:
    static constexpr float CastRadius = 0.1f;
    static constexpr float CastDistance = 1.7f;
    static constexpr float Cooldown = 0.25f; // seconds between two accepted taps

    uint32_t layerMask = 0;    // "Interactable"
    bool isInputOn = true;
    float lastInteraction = 0; // game time of the last accepted tap

    // The screen the touch positions are given on (pixels): the application's screen.
    static Vector2 ScreenSize();

    // The ray from the camera through a screen point (pixels, origin bottom-left).
    bool ScreenPointToRay(Vector2 screenPoint, Vector3& origin, Vector3& direction) const;
    // The tappable object a tap at that screen point reaches, if any (no cooldown, no gate).
    GameObject* ObjectAtScreenPoint(Vector2 screenPoint);
    // What the crosshair points at within reach this frame, what a click or Use would take
    // (no cooldown, no gate); only while the cursor is locked and input is on, else nullptr.
    GameObject* AimedObject() const { return aimed.Get(); }

    void Awake() override;
    void Update() override;

private:
    GameObject* CameraObject();
    GameObject* CastFrom(Vector3 origin, Vector3 direction);
    bool Hidden(Vector3 origin, const RaycastHit& hit);

    Handle<GameObject> mainCamera;
    Handle<GameObject> aimed;
    uint32_t occluderMask = 0;
    std::vector<RaycastHit> occluders; // reused every cast
};

} // namespace ng
