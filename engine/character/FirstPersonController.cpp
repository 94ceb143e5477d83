/*
 * Runs a first-person rig frame by frame: input feeds the look and motion parts, the resulting
 * movement goes through the character controller, and the distance really covered drives the
 * footsteps. The order within Step matters, since states advance before the turn and the turn
 * comes before the walk, so that all of them use this frame's sway and heading. Pausing stops this
 * chain at Update, and the game hears about pauses, damage, death and steps through hooks.
 */
#include "engine/character/FirstPersonController.h"

#include "engine/audio/AudioManager.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <cmath>
#include <utility>

namespace ng {

void FirstPersonController::SetCamera(GameObject* object) { camera = object; }

GameObject* FirstPersonController::Camera() {
    // The first child is looked up on demand and then remembered; a rig without children gives
    // null, so callers check the result.
    if (!camera && !gameObject().Children().empty()) camera = gameObject().Children().front();
    return camera.Get();
}

CharacterController* FirstPersonController::Body() {
    if (!body) body = gameObject().GetComponent<CharacterController>();
    return body.Get();
}

void FirstPersonController::AddState(ControllerState state) { states.Add(std::move(state)); }

bool FirstPersonController::SetState(std::string_view name, bool on) { return states.Set(name, on); }

void FirstPersonController::Start() {
    if (!Body()) Log::Warning("\"" + gameObject().name() + "\" walks without a character controller: nothing stops it");
    GameObject* head = Camera();
    // Yaw comes from the rig and pitch from the camera, matching how ApplyView splits them again.
    look.ResetTo(transform().LocalEulerAngles().y, head ? head->transform().LocalEulerAngles().x : 0);
    ApplyView();
    startedOnce = true;
    UpdateCursor();
}

void FirstPersonController::OnEnable() {
    // OnEnable comes before Start the first time, so that first cursor update is left to Start;
    // later enablings are handled here.
    if (startedOnce) UpdateCursor();
}

void FirstPersonController::OnDisable() {
    if (lockCursor) Input::SetCursorLocked(false);
}

void FirstPersonController::OnDestroy() {
    // A pause that outlives its controller (the scene changed under the pause menu) would
    // leave the game silent for good.
    if (paused) {
        if (AudioManager* audio = AudioManager::TryCurrent()) audio->UnmuteEverything();
    }
}

void FirstPersonController::UpdateCursor() {
    if (lockCursor) Input::SetCursorLocked(!paused);
}

void FirstPersonController::SetPaused(bool value) {
    // Repeated calls end here, which keeps each mute paired with one unmute and calls the hook
    // once per change.
    if (paused == value) return;
    paused = value;
    if (AudioManager* audio = AudioManager::TryCurrent()) {
        if (paused) {
            audio->MuteEverything();
        } else {
            audio->UnmuteEverything();
        }
    }
    if (paused) {
        input.Clear();
        // Update returns early while paused, so without this velocity() would go on reporting the
        // speed of the last walked frame.
        lastVelocity = Vector3::Zero();
    }
    // A controller that hasn't started or is disabled leaves the cursor alone; Start or OnEnable
    // applies the pause state later.
    if (startedOnce && IsActiveAndEnabled()) UpdateCursor();
    // Called last, so callbacks see the cursor, audio and pause flag already switched.
    onPauseChanged.Invoke(paused);
}

void FirstPersonController::SetInputEnabled(bool enabled) {
    inputEnabled = enabled;
    if (!enabled) input.Clear();
}

void FirstPersonController::LookAt(Vector3 worldPoint) {
    GameObject* head = Camera();
    const Vector3 eye = head ? head->transform().Position() : transform().Position();
    look.FaceTowards(eye, worldPoint);
    ApplyView();
}

void FirstPersonController::Damage(float amount) { onDamaged.Invoke(amount); }

void FirstPersonController::Kill() {
    if (killed) return;
    killed = true;
    onKilled.Invoke();
}

bool FirstPersonController::isGrounded() const {
    const CharacterController* controller = body.Get();
    // Without a body the rig counts as grounded, so no fall speed builds up and footsteps still
    // sound. Being const, this reads only the body that Body() has already found.
    return controller ? controller->isGrounded() : true;
}

void FirstPersonController::ApplyView() {
    transform().localRotation = look.BodyRotation();
    if (GameObject* head = Camera()) head->transform().localRotation = look.HeadRotation(states.Effects());
}

void FirstPersonController::Update() {
    if (paused) return;
    Step(Time::deltaTime());
}

void FirstPersonController::Step(float deltaTime) {
    if (inputEnabled) {
        input.Read();
    } else {
        input.Clear();
    }
    states.Advance(deltaTime);
    const ControllerEffects& effects = states.Effects();
    look.Turn(input.Look().x, input.Look().y, effects.lookSensitivityMultiplier);
    ApplyView();

    CharacterController* controller = Body();
    // This is the ground contact left by the previous move; the footstep check below asks again
    // after the new one.
    const bool groundedBefore = controller ? controller->isGrounded() : true;
    const Vector3 movement = motion.Step(input.Walk(), look.Yaw(), groundedBefore, effects, deltaTime);
    const Vector3 before = transform().Position();
    if (controller) {
        controller->Move(movement);
    } else {
        // Nothing to land on: keep to the plane instead of falling forever.
        transform().SetPosition(before + Vector3{movement.x, 0, movement.z});
    }
    // Measured from the positions instead of the requested movement, so walking against something
    // that stops the body yields neither speed nor steps. Covering 0.032 m in 0.02 s gives 1.6
    // m/s.
    const Vector3 moved = transform().Position() - before;
    lastVelocity = deltaTime > 0 ? moved / deltaTime : Vector3::Zero();

    const float flatDistance = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    const float flatSpeed = deltaTime > 0 ? flatDistance / deltaTime : 0.0f;
    if (footsteps.Advance(flatDistance, flatSpeed, isGrounded(), effects)) PlayFootstep();
}

void FirstPersonController::PlayFootstep() {
    const float volume = footstepVolume * states.Effects().footstepVolumeMultiplier;
    if (footstepSink) {
        footstepSink->PlayFootstep(transform(), volume);
    } else if (AudioManager* audio = AudioManager::TryCurrent()) {
        audio->PlaySound3DAtTransform(footstepGroup, transform(), volume);
    }
    // The hook runs for every step, even when neither a sink nor an audio manager took the sound.
    onFootstep.Invoke();
}

} // namespace ng
