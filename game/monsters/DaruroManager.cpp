#include "game/monsters/DaruroManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"

namespace ng {

void DaruroManager::Start() {
    ch = Handle<GameObject>(GameObject::FindWithTag("player"));
    state = State::Patrolling;
    nodes = GameObject::FindGameObjectsWithTag("node");
    Messenger::AddObserver(this, MessageIds::PlayerEscaped, [this] { PlayerWin(); });
    Messenger::AddObserver(this, MessageIds::PlayerRevived, [this] { Revive(); });
    EnemyParent::Start();
}

void DaruroManager::Update() {
    // The visible character can be swapped while the level starts; look again when the one
    // we hold is gone or switched off, once a second at most (in first-person play there
    // is none, and a search every frame would walk the whole scene).
    if ((!ch || !ch->activeInHierarchy()) && Time::time() >= nextCharacterLookup) {
        nextCharacterLookup = Time::time() + 1.0;
        ch = Handle<GameObject>(GameObject::FindWithTag("player"));
    }
    EnemyParent::Update();
}

void DaruroManager::FindNewTarget() {
    if (nodes.empty()) return;
    GameObject* node = nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))];
    target = &node->transform();
    if (agent) agent->SetDestination(target->Position());
}

void DaruroManager::UpdateFieldOfView(float f) {
    if (playerCameraComponent) playerCameraComponent->fieldOfView = f;
}

void DaruroManager::SetCharacterDead(bool dead) {
    if (!ch) return;
    if (auto* animator = ch->GetComponent<Animator>()) animator->SetBool("die", dead);
}

bool DaruroManager::ConsumeDoor() {
    if (!isDoorDetected) return false;
    isDoorDetected = false;
    return true;
}

Routine DaruroManager::MainLoop() {
    while (true) {
        if (state == State::Patrolling) co_await Patrol();
        if (state == State::Chasing) co_await Chase();
        if (state == State::CheckLastKnownLocation) co_await CheckLastKnownLocation();
        if (state == State::Attack) {
            // The attack outlives this loop (it stops the loop itself), so it runs on its own.
            attackRoutine = StartRoutine(Attack());
            co_await WaitUntil([this] { return state != State::Attack; });
        }
        co_await NextFrame();
    }
}

DaruroManager::LegEnd DaruroManager::CheckLeg() {
    LegEnd end = LegEnd::None;
    if (ConsumeDoor()) {
        end = LegEnd::Door;
    } else if (RaycastPlayer()) {
        end = LegEnd::Seen;
    } else if (!agent || agent->remainingDistance() < targetReachedDistance) {
        end = LegEnd::Reached;
    }
    if (end != LegEnd::None) state = end == LegEnd::Seen ? State::Chasing : State::Patrolling;
    return end;
}

Routine DaruroManager::Patrol() {
    if (agent) agent->speed = 0;
    FindNewTarget();
    co_await WaitForPath();
    if (agent) agent->speed = patrolSpeed;
    LegEnd end = LegEnd::None;
    while ((end = CheckLeg()) == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
    if (end == LegEnd::Reached) FindNewTarget();
}

Routine DaruroManager::Chase() {
    GameSession::chasedThisRun = true;
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    if (agent && playerT()) agent->SetDestination(playerT()->Position());
    co_await NextFrame();
    while (true) {
        if (ConsumeDoor()) {
            state = State::Patrolling;
            break;
        }
        const Transform* heart = playerHeart();
        if (heart && raycastOrigin &&
            Vector3::SqrDistance(heart->Position(), raycastOrigin->Position()) < CatchDistanceSquared) {
            state = State::Attack;
            break;
        }
        if (RaycastPlayer()) {
            if (agent && playerT()) agent->SetDestination(playerT()->Position());
            co_await WaitForSeconds(0.1f);
            continue;
        }
        state = State::CheckLastKnownLocation;
        break;
    }
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
}

Routine DaruroManager::CheckLastKnownLocation() {
    if (agent && playerT()) agent->SetDestination(playerT()->Position());
    co_await WaitForSeconds(0.3f);
    while (CheckLeg() == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
}

Routine DaruroManager::Attack() {
    SetCharacterDead(true);
    if (anim) anim->SetTrigger("attack");
    isPlayerDead = true;
    Messenger::Post(MessageIds::PlayerCaught);
    StopRoutine(mainLoop);
    Messenger::Post(MessageIds::InputDisabled);

    if (FirstPersonController* controller = PlayerController()) controller->SetEnabled(false);
    if (const Transform* rig = playerT()) {
        if (agent) agent->updateRotation = true;
        transform().LookAt(rig->Position());
        if (agent) {
            agent->isStopped = true;
            agent->SetEnabled(false);
        }
        if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtVector3("Enemy", rig->Position(), 1, "shout");
    }

    const float from = monsterOverlayCamera ? monsterOverlayCamera->fieldOfView
                                            : (playerCameraComponent ? playerCameraComponent->fieldOfView : initialValuePlayerCameraFoV);
    Tween::ValueTo(gameObject(), {.from = from, .to = CloseUpFieldOfView, .time = 0.5f,
                                  .onUpdate = [this](float f) { UpdateFieldOfView(f); }});
    StartFollowMonsterFace();

    co_await WaitForSeconds(1.0f);
    co_await WaitForSeconds(1.0f);
    ScreenFader::Instance()->fadeIn = false;
    co_await WaitForSeconds(2.0f);
    state = State::Inactive;
}

Routine DaruroManager::FollowMonsterFace() {
    while (true) {
        SetCharacterDead(true);
        if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
        if (monsterFaceZoomPoint && playerCamera) {
            const float factor = Time::deltaTime() * 10;
            TurnPlayerCameraTowards(monsterFaceZoomPoint->Position(), factor);
            CopyPlayerCameraToOverlay();

            // Pull the whole monster so that its face hangs one unit in front of the camera.
            const Vector3 eye = playerCamera->transform().Position();
            Vector3 face = monsterFaceZoomPoint->Position();
            const Vector3 toFace = face - eye;
            if (toFace.SqrMagnitude() > 1e-6f) {
                const Vector3 wanted = eye + toFace.Normalized();
                transform().SetPosition(transform().Position() + (wanted - face));
                face = monsterFaceZoomPoint->Position();
                const Vector3 toEye = eye - face;
                if (toEye.SqrMagnitude() > 1e-6f) {
                    transform().SetRotation(Quaternion::Slerp(transform().Rotation(), Quaternion::LookRotation(toEye), factor));
                    // Turning about the root moved the face; put it back where it was.
                    transform().SetPosition(transform().Position() + (face - monsterFaceZoomPoint->Position()));
                }
            }
        }
        co_await NextFrame();
    }
}

void DaruroManager::Revive() {
    // A revive that comes while the attack still plays must not let it fade the screen out later.
    if (attackRoutine.IsValid()) {
        StopRoutine(attackRoutine);
        attackRoutine = {};
    }
    GameObject* farthest = nullptr;
    if (const Transform* rig = playerT()) {
        float best = -1;
        for (GameObject* node : nodes) {
            const float distance = Vector3::SqrDistance(node->transform().Position(), rig->Position());
            if (distance > best) {
                best = distance;
                farthest = node;
            }
        }
    }
    if (agent) {
        agent->SetEnabled(true);
        agent->isStopped = false;
        if (farthest) agent->Warp(farthest->transform().Position());
    }
    state = State::Patrolling;
    // Only one state machine may drive the monster.
    if (mainLoop.IsValid()) StopRoutine(mainLoop);
    mainLoop = StartRoutine(MainLoop());
    if (anim) anim->SetTrigger("idle");
    SetCharacterDead(false);
    EnemyParent::Revive();
}

void DaruroManager::PlayerWin() {
    state = State::Inactive;
    EnemyParent::PlayerWin();
}

} // namespace ng
