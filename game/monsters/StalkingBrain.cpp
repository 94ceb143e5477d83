/*
 * Runs a monster's hunt as a state machine made of coroutines: the main loop picks the routine for
 * the current state, and that routine leaves in `state` what comes next. Patrol legs and the
 * search end through CheckLeg, a chase through LookDuringChase, which can lead to the attack. The
 * attack runs beside the loop with its handle kept, so that a revive can stop it before it
 * restarts the loop. Start gathers the nodes and subscribes to the player's escape and revival
 * before the base class takes over.
 */
#include "game/monsters/StalkingBrain.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/monsters/PatrolNodes.h"

namespace ng {

void StalkingBrain::Start() {
    state = State::Patrolling;
    nodes = GameObject::FindGameObjectsWithTag("node");
    Messenger::AddObserver(this, MessageIds::PlayerEscaped, [this] { PlayerWin(); });
    Messenger::AddObserver(this, MessageIds::PlayerRevived, [this] { Revive(); });
    EnemyParent::Start();
}

void StalkingBrain::FindNewTarget() {
    GameObject* node = PatrolNodes::Random(nodes);
    // Without a node the old target and destination stay as they are.
    if (!node) return;
    target = &node->transform();
    if (agent) agent->SetDestination(target->Position());
}

Routine StalkingBrain::MainLoop() {
    while (true) {
        // These checks follow one another rather than exclude one another, so a new state can be
        // served in the same pass: a patrol that sights the player goes on into Chase, and a catch
        // there into Attack, without the frame wait at the bottom.
        if (state == State::Patrolling) co_await Patrol();
        if (state == State::Chasing) co_await Chase();
        if (state == State::CheckLastKnownLocation) co_await CheckLastKnownLocation();
        if (state == State::Attack) {
            // The attack outlives this loop (it stops the loop itself), so it runs on its own.
            attackRoutine = StartRoutine(Attack());
            // Holds the loop until the state changes, or the next pass would start a second
            // attack.
            co_await WaitUntil([this] { return state != State::Attack; });
        }
        // Yields on every pass; in a state with no branch here, such as Inactive, the loop would
        // otherwise spin without end.
        co_await NextFrame();
    }
}

// The order ranks the endings: a door report beats the player in sight, and sight beats arrival.
// Without an agent the leg counts as reached, so a monster that cannot walk does not wait forever.
StalkingBrain::LegEnd StalkingBrain::CheckLeg() {
    LegEnd end = LegEnd::None;
    if (ConsumeDoor()) {
        end = LegEnd::Door;
    } else if (RaycastPlayer()) {
        end = LegEnd::Seen;
    } else if (!agent || agent->remainingDistance() < targetReachedDistance) {
        end = LegEnd::Reached;
    }
    // While the leg goes on the state is left alone.
    if (end != LegEnd::None) state = end == LegEnd::Seen ? State::Chasing : State::Patrolling;
    return end;
}

Routine StalkingBrain::WalkToNode() {
    // Speed 0 holds the monster in place until the wait for the new path is over.
    if (agent) agent->speed = 0;
    FindNewTarget();
    co_await WaitForPath();
    if (agent) agent->speed = patrolSpeed;
    LegEnd end = LegEnd::None;
    while ((end = CheckLeg()) == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
    // Only an arrival draws another node here; after a door or a sighting the target stays.
    if (end == LegEnd::Reached) FindNewTarget();
}

Routine StalkingBrain::Chase() {
    GameSession::chasedThisRun = true;
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    if (agent && ChaseGoal()) agent->SetDestination(ChaseGoal()->Position());
    co_await NextFrame();
    ChaseLook look;
    while ((look = LookDuringChase(CatchDistanceSquared, ChaseGoal())) == ChaseLook::Seen) co_await WaitForSeconds(0.1f);
    // Whatever ends the chase other than a door or a catch leads to the search.
    state = look == ChaseLook::Door ? State::Patrolling : look == ChaseLook::Catch ? State::Attack : State::CheckLastKnownLocation;
    // Observers hear that the chase is over before the search or the attack begins.
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
}

Routine StalkingBrain::CheckLastKnownLocation() {
    // The goal's position is read once, as the search begins, and not followed afterwards.
    if (agent && ChaseGoal()) agent->SetDestination(ChaseGoal()->Position());
    co_await WaitForSeconds(0.3f);
    while (CheckLeg() == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
}

Routine StalkingBrain::Attack() {
    // With this touch the state is Inactive throughout the attack; without it Attack lasts until
    // the final line, 1 + 1 + 2 = 4 seconds later.
    if (manner.inactiveAtCatch) state = State::Inactive;
    SetCharacterDead(true);
    if (anim) anim->SetTrigger("attack");
    CatchPlayer();
    FaceCaughtPlayer();
    if (const Transform* rig = playerT()) {
        if (AudioManager* audio = AudioManager::TryCurrent()) audio->PlaySound3DAtVector3("Enemy", rig->Position(), 1, manner.shout);
    }
    ZoomOnFace(CloseUpFieldOfView);

    co_await WaitForSeconds(1.0f);
    co_await WaitForSeconds(1.0f);
    ScreenFader::Instance()->fadeIn = false;
    co_await WaitForSeconds(2.0f);
    state = State::Inactive;
}

// Never ends by itself, so it runs until its routine is stopped.
Routine StalkingBrain::FollowMonsterFace() {
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(manner.overlayInCloseUp);
    while (true) {
        SetCharacterDead(true);
        if (monsterFaceZoomPoint && playerCamera) {
            // The Slerp below uses this as the share of the remaining turn to make in this frame:
            // at 60 frames a second 10 / 60, about 0.17, so the monster turns fast at first and
            // then eases in.
            const float factor = Time::deltaTime() * 10;
            TurnPlayerCameraTowards(monsterFaceZoomPoint->Position(), factor);
            CopyPlayerCameraToOverlay();

            // Pull the whole monster so that its face hangs one unit in front of the camera.
            const Vector3 eye = playerCamera->transform().Position();
            Vector3 face = monsterFaceZoomPoint->Position();
            const Vector3 toFace = face - eye;
            // A face practically at the eye gives no direction to normalize, so the pull is
            // skipped for this frame.
            if (toFace.SqrMagnitude() > 1e-6f) {
                const Vector3 wanted = eye + toFace.Normalized();
                // The root moves by the offset the face needs: a face 3 units from the eye brings
                // the whole monster 2 units nearer.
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

void StalkingBrain::Revive() {
    // A revive that comes while the attack still plays must not let it fade the screen out later.
    if (attackRoutine.IsValid()) {
        StopRoutine(attackRoutine);
        attackRoutine = {};
    }
    const std::optional<Vector3> place = RevivePoint();
    if (agent) {
        // Enabled and released first, so that the warp works on an active agent.
        agent->SetEnabled(true);
        agent->isStopped = false;
        if (place) agent->Warp(*place);
    }
    // Set before the restart, so that the fresh loop begins with a patrol and not with what the
    // attack left behind.
    state = State::Patrolling;
    RestartMainLoop();
    if (anim) anim->SetTrigger("idle");
    SetCharacterDead(false);
    EnemyParent::Revive();
}

void StalkingBrain::PlayerWin() {
    state = State::Inactive;
    EnemyParent::PlayerWin();
}

} // namespace ng
