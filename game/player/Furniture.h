#pragma once
// A piece of furniture that opens and closes on a tap: cupboards, drawers, freezers,
// suitcases. What lies inside can be tapped only while the piece stands open. The tap
// ends the interaction at once, so the player may tap the next thing during the movement.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/player/Interactable.h"

#include <optional>
#include <string>

namespace ng {

class Collider;
class MeshRenderer;

class Furniture : public Interactable {
public:
    std::string soundGroupName;
    float totalTime = 0.5f; // seconds of one opening or closing
    bool isOpen = false;
    Handle<MeshRenderer> renderer;
    std::optional<Material> materialAfterInteraction; // applied on first use and kept
    Handle<Collider> contentCollider;                 // what lies inside

    void Start() override;
    void Clicked() override;

protected:
    // The movement from the pose the piece is in to the other one.
    virtual Routine Move(bool wasOpen) = 0;
    // What a piece adds to every use (the journal pages of the freezer and the suitcase).
    virtual void AfterUse() {}

    // Turns `body` between two rotations; its collider is off for the swing, so it cannot
    // be tapped mid-way.
    Routine Swing(Quaternion from, Quaternion to, Handle<Collider> ownCollider);
    // Slides between two positions; it stays tappable.
    Routine Slide(Vector3 from, Vector3 to);

private:
    RoutineHandle movement;
};

} // namespace ng
