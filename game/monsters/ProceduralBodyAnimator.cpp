#include "game/monsters/ProceduralBodyAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {

constexpr float WalkSpeed = 1.2f;           // m/s at which a walk swings fully
constexpr float RunSpeed = 3.5f;            // m/s at which the stride is a full run
constexpr float TopSpeed = 8.0f;            // m/s; more is a warp or a pull, not a step
constexpr float SpeedResponse = 8.0f;       // 1/s: how fast the gait follows the ground speed
constexpr float WalkSwingDegrees = 28.0f;
constexpr float RunSwingExtraDegrees = 20.0f;
constexpr float ArmSwingShare = 0.8f;       // arms swing less than legs
constexpr float StepBob = 0.04f;            // metres the body rises at each step, walking
constexpr float RunLeanDegrees = 8.0f;
constexpr float BreathsPerSecond = 0.3f;
constexpr float BreathRise = 0.012f;        // metres
constexpr float BreathArmDegrees = 2.5f;
constexpr float HoverDrift = 0.08f;         // metres a floating body rises and sinks
constexpr float HoverPerSecond = 0.4f;
constexpr float WagsPerSecond = 1.2f;
constexpr float WagDegrees = 12.0f;
constexpr float ReachSeconds = 0.2f;        // arms up from the attack trigger
constexpr float LungeSeconds = 0.4f;        // the lunge at the player, before the hold
constexpr float ReachDegrees = -115.0f;     // arms from hanging to reaching forward and up
constexpr float LungeForward = 0.25f;       // metres at the lunge's peak
constexpr float LungePitchDegrees = 20.0f;
constexpr float HeldShare = 0.45f;          // of the lunge, kept while holding the caught player
constexpr float ClutchPerSecond = 2.5f;     // the held hands' grasping
constexpr float ClutchDegrees = 6.0f;
constexpr float TailCurlDegrees = 60.0f;    // a tail rises and strikes forward over the body

constexpr float TwoPi = 2 * Mathf::Pi;

float Wave(float seconds, float perSecond) { return std::sin(seconds * perSecond * TwoPi); }

} // namespace

void ProceduralBodyAnimator::AddPart(Transform& part, BodySwing swing, float phase) {
    parts.push_back({&part, part.localRotation, swing, phase});
}

void ProceduralBodyAnimator::Start() {
    lastPosition = transform().Position();
    if (body) {
        restBodyPosition = body->localPosition;
        restBodyRotation = body->localRotation;
    }
}

void ProceduralBodyAnimator::Update() {
    const float deltaTime = Time::deltaTime();
    if (deltaTime <= 0) return;
    const Vector3 position = transform().Position();
    Vector3 moved = position - lastPosition;
    moved.y = 0;
    lastPosition = position;
    const float covered = std::min(moved.Magnitude(), TopSpeed * deltaTime);
    speed += (covered / deltaTime - speed) * (1 - std::exp(-deltaTime * SpeedResponse));
    gait = std::fmod(gait + covered / std::max(strideLength, 0.1f) * TwoPi, TwoPi);
    clock += deltaTime;

    const bool attacking = anim && anim->LastTrigger() == "attack";
    attackTime = attacking ? (attackTime < 0 ? 0 : attackTime + deltaTime) : -1;

    const float walk = Mathf::Clamp01(speed / WalkSpeed);
    float run = Mathf::Clamp01((speed - WalkSpeed) / (RunSpeed - WalkSpeed));
    // The brain's own word on the gait wins over the measured pace.
    if (anim && anim->LastTrigger() == "run") run = walk;
    if (anim && anim->LastTrigger() == "walk") run = 0;
    Pose(walk * WalkSwingDegrees + run * RunSwingExtraDegrees, walk, run);
}

void ProceduralBodyAnimator::Pose(float swingDegrees, float walk, float run) {
    const float reach = attackTime < 0 ? 0 : Mathf::Clamp01(attackTime / ReachSeconds);
    const float lunge = attackTime < 0 ? 0 : attackTime < LungeSeconds ? std::sin(Mathf::Pi * attackTime / LungeSeconds) : HeldShare;
    const bool holding = attackTime >= LungeSeconds;
    const float stride = std::sin(gait) * swingDegrees * (1 - reach);
    const float breath = Wave(clock, BreathsPerSecond) * (1 - walk);
    const Vector3 right = Vector3::Right(), up = Vector3::Up();

    for (const Part& part : parts) {
        Quaternion& pose = part.transform->localRotation;
        switch (part.swing) {
        case BodySwing::None: break;
        case BodySwing::Leg: pose = Quaternion::AngleAxis(stride * part.phase, right) * part.rest; break;
        case BodySwing::Arm: {
            const Quaternion swing = Quaternion::AngleAxis(stride * ArmSwingShare * part.phase + breath * BreathArmDegrees, right) * part.rest;
            if (reach <= 0) {
                pose = swing;
                break;
            }
            // The reach is the same for every arm, however it hangs at rest: forward and up at the player.
            const float clutch = holding ? Wave(attackTime, ClutchPerSecond) * ClutchDegrees * part.phase : 0;
            pose = Quaternion::Slerp(swing, Quaternion::AngleAxis(ReachDegrees + clutch, right), reach);
            break;
        }
        case BodySwing::Tail: {
            const float wag = Wave(clock, WagsPerSecond) * WagDegrees * (1 + walk) * part.phase * (1 - reach);
            pose = Quaternion::AngleAxis(wag, up) * Quaternion::AngleAxis(TailCurlDegrees * reach, right) * part.rest;
            break;
        }
        }
    }

    if (!body) return;
    const float rise = hovers ? Wave(clock, HoverPerSecond) * HoverDrift : std::fabs(std::sin(gait)) * StepBob * walk;
    body->localPosition = restBodyPosition + Vector3{0, rise + breath * BreathRise, lunge * LungeForward};
    body->localRotation = restBodyRotation * Quaternion::AngleAxis(run * RunLeanDegrees + lunge * LungePitchDegrees, right);
}

} // namespace ng
