/*
 * A coroutine state machine: MainLoop runs the coroutine of the current state, and each of those
 * sets `state` to the next one before it returns. A second coroutine, Sound, runs beside it and
 * keeps the squeak going or silent until StopSound ends it. FindNewTarget gives the agent its
 * destination, and `hasTarget` remembers that one is still to be reached, so a run that was cut
 * short resumes without a new draw. Start has to gather the nodes and the player before Activate
 * makes the first draw.
 */
#include "game/monsters/RunningPumpkinFSM.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/monsters/SightLine.h"
#include "game/player/PlayerManager.h"
#include "game/world/FloorManager.h"

#include <cmath>
#include <cstdio>

namespace ng {

namespace {
constexpr const char* PumpkinSounds = "Halloween";
} // namespace

void RunningPumpkinFSM::Start() {
    if (GameSession::mode != Mode::HALLOWEEN) {
        gameObject().SetActive(false);
        return;
    }
    if (!animator) animator = gameObject().GetComponent<Animator>();
    if (!agent) agent = gameObject().GetComponent<NavMeshAgent>();
    nodes = GameObject::FindGameObjectsWithTag("node");
    // A draw never holds more than all the nodes, so `drawable` does not grow again later.
    drawable.reserve(nodes.size());
    if (!pickUpCollider) pickUpCollider = gameObject().GetComponent<Collider>();
    if (pickUpCollider) pickUpCollider->SetEnabled(false);
    PlayerManager* players = PlayerManager::Instance();
    player = Handle<GameObject>(players->Player());
    playerHeart = Handle<GameObject>(players->Heart());
    Activate();
}

void RunningPumpkinFSM::Activate() {
    // The result can be ignored: while `hasTarget` is false, WaitForPlayer draws again once the
    // player is near.
    FindNewTarget();
    state = State::WaitingForPlayer;
    mainLoop = StartRoutine(MainLoop());
}

bool RunningPumpkinFSM::FindNewTarget() {
    // Drawing until a node fits would never end where none does; drawing among those that
    // fit gives each the same odds and always ends.
    drawable.clear();
    if (const GameObject* rig = player.Get()) {
        const float playerHeight = rig->transform().Position().y;
        for (GameObject* node : nodes) {
            // With the player at height 3, a node at 4.5 or 1.5 fits, while one at 3.8 or exactly
            // 4 does not.
            if (std::fabs(node->transform().Position().y - playerHeight) > OtherHeight) drawable.push_back(node);
        }
    }
    if (drawable.empty()) {
        if (!saidNoTarget) Log::Warning(gameObject().name() + ": no node more than 1 unit above or below the player; it waits where it is");
        saidNoTarget = true;
        hasTarget = false;
        return false;
    }
    saidNoTarget = false;
    GameObject* node = drawable[static_cast<size_t>(Random::Range(0, static_cast<int>(drawable.size())))];
    // A destination the agent refuses counts as no target, so the pumpkin waits and draws again
    // instead of running.
    hasTarget = agent && agent->SetDestination(node->transform().Position());
    return hasTarget;
}

bool RunningPumpkinFSM::RaycastPlayer() {
    if (!raycastOrigin) return false;
    return SightLine::SeesPlayer(raycastOrigin->Position(), playerHeart ? &playerHeart->transform() : nullptr, playerRaycastLayers,
                                 dirVector, hit);
}

bool RunningPumpkinFSM::PlayerNear() const {
    const GameObject* rig = player.Get();
    // Height counts in this distance, so a player straight above or below by two units or more
    // does not wake it.
    return rig && Vector3::SqrDistance(rig->transform().Position(), transform().Position()) < WakeDistanceSquared;
}

void RunningPumpkinFSM::SetOnlyTrigger(const char* trigger) {
    if (!animator) return;
    // Clears a trigger that is still pending, so an earlier state's animation cannot start after
    // the new one.
    for (const char* name : {"run", "sit", "wait"}) animator->ResetTrigger(name);
    animator->SetTrigger(trigger);
}

Routine RunningPumpkinFSM::MainLoop() {
    while (true) {
        Trace();
        // The checks are made in order, so a run that arrives goes on to Sit in the same pass,
        // while a pickup that leads to Running waits for the next one. The NextFrame at the end
        // makes every pass yield, even when no state matched.
        if (state == State::Running) co_await Run();
        Trace();
        if (state == State::Sitting) co_await Sit();
        Trace();
        if (state == State::WaitingForPlayer) co_await WaitForPlayer();
        co_await NextFrame();
    }
}

void RunningPumpkinFSM::Trace() {
    if (state == traced || !Log::IsTraced(gameObject().name())) return;
    traced = state;
    // Indexed by the value of State, so the order here must follow the enum.
    static constexpr const char* names[] = {"inactive", "running", "waiting for the player", "sitting"};
    const Vector3 at = transform().Position();
    char line[96];
    std::snprintf(line, sizeof line, "t=%.1f %s at (%.1f %.1f %.1f)", Time::time(), names[static_cast<int>(state)], at.x, at.y, at.z);
    Log::Trace(gameObject().name(), line);
}

Routine RunningPumpkinFSM::WaitForPlayer() {
    StartSound("pumpkinSit");
    if (agent) agent->isStopped = true;
    SetOnlyTrigger("wait");
    // Near, it runs; near with nowhere to run (every node at the player's height) it keeps
    // spinning and looks again while he moves.
    while (!(PlayerNear() && (hasTarget || FindNewTarget()))) {
        // At 60 frames a second this is a turn of 3 degrees per frame.
        transform().SetRotation(Quaternion::AngleAxis(SpinDegreesPerSecond * Time::deltaTime(), Vector3::Up()) * transform().Rotation());
        co_await NextFrame();
    }
    StopSound();
    state = State::Running;
}

Routine RunningPumpkinFSM::WaitForPath() {
    co_await NextFrame();
    while (agent && agent->pathPending()) co_await WaitForSeconds(0.2f);
}

Routine RunningPumpkinFSM::Run() {
    // The agent is held until its path is ready, so the remaining distance tested below belongs to
    // the new path.
    if (agent) agent->isStopped = true;
    co_await WaitForPath();
    if (agent) agent->isStopped = false;
    StartSound("pumpkinRun");
    SetOnlyTrigger("run");
    float runningTime = 0;
    while (true) {
        // Arrival is tested before the time limit, so getting there on the last check still
        // counts. Without an agent the pumpkin sits down where it is.
        if (!agent || agent->remainingDistance() < ArrivedDistance) {
            state = State::Sitting;
            break;
        }
        if (runningTime > LongestRunSeconds) {
            state = State::WaitingForPlayer; // the destination stays: the next run goes on to it
            break;
        }
        co_await WaitForSeconds(runningProbingDelay);
        // Adds up the nominal waits, not measured time, so slow frames make the real run somewhat
        // longer.
        runningTime += runningProbingDelay;
    }
    StopSound();
}

Routine RunningPumpkinFSM::Sit() {
    if (agent) agent->isStopped = true;
    hasTarget = false; // there
    SetOnlyTrigger("sit");
    if (pickUpCollider) pickUpCollider->SetEnabled(true);
    // Observed only while sitting, so a pickup message sent in another state is not remembered.
    pickedUpObserver = Messenger::AddObserver(this, MessageIds::PumpkinPickedUp, [this] { pumpkinJustPickedUp = true; });
    while (!pumpkinJustPickedUp) co_await NextFrame();
    if (pickUpCollider) pickUpCollider->SetEnabled(false);
    Messenger::RemoveObserver(pickedUpObserver);
    pickedUpObserver = {};
    // Must be cleared, or the next Sit would end at once without a pickup.
    pumpkinJustPickedUp = false;
    SetOnlyTrigger("run");
    state = FindNewTarget() ? State::Running : State::WaitingForPlayer;
}

// Looks once every SoundCheckSeconds: a voice that has ended is started again while audible, and a
// playing one is stopped when it no longer is. The coroutine keeps the bare pointer, so `sound`
// must outlive it; the callers pass string literals.
Routine RunningPumpkinFSM::Sound(const char* sound) {
    while (true) {
        FloorManager* floors = FloorManager::Instance();
        // The ray is cast only when the floors differ.
        const bool audible = floors->GetFloor(transform().Position()) == floors->GetPlayerFloor() || RaycastPlayer();
        if (AudioManager* audio = AudioManager::TryCurrent()) {
            const bool playing = audio->IsVoicePlaying(voice);
            if (audible && !playing) {
                voice = audio->PlaySound3DFollowTransform(PumpkinSounds, transform(), 1, sound).voice;
            } else if (!audible && playing) {
                audio->StopAllOfSound(PumpkinSounds);
            }
        }
        co_await WaitForSeconds(SoundCheckSeconds);
    }
}

void RunningPumpkinFSM::StartSound(const char* sound) {
    // Two loops at once would both write `voice`, so the old one ends first.
    if (soundRoutine.IsValid()) StopRoutine(soundRoutine);
    soundRoutine = StartRoutine(Sound(sound));
}

void RunningPumpkinFSM::StopSound() {
    if (soundRoutine.IsValid()) StopRoutine(soundRoutine);
    soundRoutine = {};
    if (AudioManager* audio = AudioManager::TryCurrent()) audio->StopAllOfSound(PumpkinSounds);
}

} // namespace ng
