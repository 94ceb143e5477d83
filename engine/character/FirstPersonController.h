#pragma once
// A walking first-person body for a rig object: the rig carries this and a character
// controller and turns about Y; a camera child tilts up and down and takes any sway.
//
// Each frame: read the walk and look axes, turn, move through the character controller
// with gravity, and sound a footstep every stride. Named states (running, drunk...) change
// how it moves; pausing freezes it all and mutes the audio. What any of it means for the
// game (a message, a death screen) is left to the hooks.
//
// The rig turns in its parent's space: keep it a root, or under a parent that stays upright.

#include "engine/character/ControllerStates.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/character/FirstPersonLook.h"
#include "engine/character/FirstPersonMotion.h"
#include "engine/character/FootstepCadence.h"
#include "engine/character/HookList.h"
#include "engine/character/IFootstepSink.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>

namespace ng {

class CharacterController;

class FirstPersonController final : public Component {
public:
    FirstPersonInput input;
    FirstPersonMotion motion;
    FirstPersonLook look;
    FootstepCadence footsteps;

    std::string footstepGroup = "footsteps";
    float footstepVolume = 1;
    IFootstepSink* footstepSink = nullptr; // not owned; when set, steps go there instead of the audio manager
    bool lockCursor = true;                // keeps the cursor locked while walking, frees it while paused

    HookList<bool> onPauseChanged; // true when paused, once per change
    HookList<float> onDamaged;     // the amount
    HookList<> onKilled;           // once, until Revive
    HookList<> onFootstep;

    // The object that tilts; by default the rig's first child.
    void SetCamera(GameObject* camera);
    GameObject* Camera();

    void AddState(ControllerState state);
    // Several states may be on at once; their effects combine.
    bool SetState(std::string_view name, bool on);
    bool IsStateActive(std::string_view name) const { return states.IsActive(name); }
    ControllerStates& States() { return states; }

    // While paused nothing moves, turns or steps, and all audio is muted.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    // Without input the body still falls and can be turned by LookAt (cut scenes).
    void SetInputEnabled(bool enabled);
    bool IsInputEnabled() const { return inputEnabled; }

    // Turns the body and tilts the camera to face a point, at once.
    void LookAt(Vector3 worldPoint);

    void Damage(float amount);
    void Kill();
    void Revive() { killed = false; }
    bool IsKilled() const { return killed; }

    // The flat direction walked last frame (strength up to 1), and the actual velocity.
    Vector3 MoveDirectionWorld() const { return motion.MoveDirection(); }
    Vector3 velocity() const { return lastVelocity; }
    bool isGrounded() const;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    CharacterController* Body();
    void ApplyView();
    void Step(float deltaTime);
    void PlayFootstep();
    void UpdateCursor();

    ControllerStates states;
    Handle<GameObject> camera;
    Handle<CharacterController> body;
    Vector3 lastVelocity;
    bool paused = false;
    bool inputEnabled = true;
    bool killed = false;
    bool startedOnce = false;
};

} // namespace ng
