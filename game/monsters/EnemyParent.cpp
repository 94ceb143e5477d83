/*
 * Holds what the monsters share: waking up, seeing the player, noticing doors, the catch with its
 * close-up, and the return to play. Activation places the monster and starts MainLoop, which a
 * derived brain overrides and from which it calls the sight and door tests. A catch goes through
 * CatchPlayer, FaceCaughtPlayer and ZoomOnFace; PutBackAfterCatch, RestartMainLoop and Revive undo
 * it. In between, isPlayerDead keeps the monster from seeing or catching the player again.
 */
#include "game/monsters/EnemyParent.h"

#include "engine/animation/Animator.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"
#include "game/core/GameSession.h"
#include "game/core/LevelConfig.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/SightLine.h"
#include "game/player/PlayerManager.h"

namespace ng {

Transform* EnemyParent::playerT() const { return player ? &player->transform() : nullptr; }
Transform* EnemyParent::playerHeart() const { return playerHeartObject ? &playerHeartObject->transform() : nullptr; }

void EnemyParent::Awake() {
    if (enemyCamera) {
        // The view through the monster's eyes carries its own light, lit only while used.
        cameraLight = enemyCamera->gameObject().AddComponent<Light>();
        cameraLight->color = Color::White();
        cameraLight->range = 13;
        cameraLight->SetEnabled(false);
    }
    startingPositions = GameObject::FindGameObjectsWithTag("StartingPosition");

    activateObserver = Messenger::AddObserver(this, MessageIds::ActivateEnemy, [this] { Activate(); });
    // Caught by another monster of the level (the Double's pair): this one does not take
    // him again while the close-up plays; the revive lets it see him anew.
    Messenger::AddObserver(this, MessageIds::PlayerCaught, [this] { isPlayerDead = true; });
    Messenger::AddObserver(this, MessageIds::DoorTriggered, [this](std::string_view monster) {
        // The message reaches all monsters and carries the name of the one in the doorway, so the
        // others ignore it. That one halts at once, and its brain learns of the door later through
        // ConsumeDoor.
        if (monster != gameObject().name()) return;
        isDoorDetected = true;
        if (agent) agent->speed = 0;
    });
}

void EnemyParent::Start() {
    // `ch` is the visible character, used for its death animation; `player` is the rig that
    // carries the controller and that monsters walk towards.
    ch = Handle<GameObject>(GameObject::FindWithTag("player"));
    PlayerManager* players = PlayerManager::Instance();
    player = Handle<GameObject>(players->Player());
    playerCamera = Handle<GameObject>(players->PlayerCamera());
    playerHeartObject = Handle<GameObject>(players->Heart());
    if (playerCamera) playerCameraComponent = Handle<Camera>(playerCamera->GetComponent<Camera>());
    // Remembered before a close-up can change it, so that Revive can put it back.
    if (playerCameraComponent) initialValuePlayerCameraFoV = playerCameraComponent->fieldOfView;

    if (agent) agent->stoppingDistance = targetReachedDistance;
    Messenger::AddObserver(this, MessageIds::CloakChanged, [this](bool cloaked) { Cloak(cloaked); });

    if (GameSession::mode == Mode::ENDLESS) StartRoutine(DelayedActivation());
    if (enemyCamera) enemyCamera->SetReplacementShader(replacementShader, "RenderType");

    // The speeds come with the monster's data; the level and difficulty must be tuned too.
    const EnemySpeed speeds = MonsterCatalog::Shipped().Speed(GameSession::enemy, GameSession::difficulty);
    const auto config = LevelConfig::Create(GameSession::difficulty, GameSession::level, Platform::Mobile, speeds);
    if (config) {
        patrolSpeed = config->GetEnemySpeed().patrolSpeed;
        chaseSpeed = config->GetEnemySpeed().chaseSpeed;
        if (agent) agent->speed = patrolSpeed;
    } else if (agent) {
        // Untuned levels keep the speed the scene gave the monster; a patrol speed of 0
        // would leave it standing wherever no other rule moves it.
        patrolSpeed = agent->speed;
        // Without tuning a chase starts out as fast as a patrol: a scene speed of 2 gives 2 for
        // both.
        chaseSpeed = agent->speed;
    }
}

void EnemyParent::Update() {
    // The visible character can be swapped while the level starts; look again when the one
    // we hold is gone or switched off, once a second at most (in first-person play there
    // is none, and a search every frame would walk the whole scene).
    if ((!ch || !ch->activeInHierarchy()) && Time::time() >= nextCharacterLookup) {
        nextCharacterLookup = Time::time() + 1.0;
        ch = Handle<GameObject>(GameObject::FindWithTag("player"));
    }
    // The camera is switched elsewhere, by EnemyCameraSettings, so the light copies its state each
    // frame.
    if (cameraLight && enemyCamera) cameraLight->SetEnabled(enemyCamera->enabled());
}

Routine EnemyParent::DelayedActivation() {
    co_await WaitForSeconds(1.0f);
    Messenger::Post(MessageIds::ActivateEnemy);
}

void EnemyParent::Activate() {
    // Activation happens once: dropping the observer keeps a later message from warping the
    // monster away, and isActive covers a direct second call.
    if (activateObserver.IsValid()) {
        Messenger::RemoveObserver(activateObserver);
        activateObserver = {};
    }
    if (isActive) return;
    if (agent && !startingPositions.empty()) {
        // This relies on a range that leaves out its upper end: with four places the index runs
        // from 0 to 3.
        GameObject* start = startingPositions[static_cast<size_t>(Random::Range(0, static_cast<int>(startingPositions.size())))];
        agent->Warp(start->transform().Position());
    }
    isActive = true;
    // Must come before the loop starts, so that its first pass already finds a state to act on.
    SetInitialState();
    mainLoop = StartRoutine(MainLoop());

    if (GameSession::mode == Mode::ENDLESS) {
        StartRoutine(IncreasePatrolSpeed(0.3f));
    } else if (GameSession::difficulty != Difficulty::Casual) {
        StartRoutine(IncreasePatrolSpeed(0.1f));
    }
}

Routine EnemyParent::IncreasePatrolSpeed(float step) {
    while (true) {
        // The step is added before the first wait: with 0.3, a patrol speed of 2 becomes 2.3
        // straight away and 2.6 a minute later, without a limit. Chase speed does not grow, and
        // the dog takes up the new value when it next sets its patrol speed.
        patrolSpeed += step;
        co_await WaitForSeconds(60.0f);
    }
}

// For a monster without a loop of its own: it idles, giving up each frame.
Routine EnemyParent::MainLoop() {
    while (true) co_await NextFrame();
}

bool EnemyParent::RaycastPlayer() {
    if (!raycastOrigin) return false;
    return RaycastPlayer(raycastOrigin->Position());
}

bool EnemyParent::RaycastPlayer(Vector3 origin) {
    // The dead test comes first, so no ray is cast during a close-up. A cloak is tested last and
    // turns a clear line of sight into a no.
    return !isPlayerDead && SightLine::SeesPlayer(origin, playerHeart(), playerRaycastLayers, dirVector, hit) && !isPlayerCloaked;
}

Routine EnemyParent::WaitForPath() {
    // Gives the agent a frame to take up the destination just set before pathPending is read.
    // Without an agent the wait ends after this frame.
    co_await NextFrame();
    while (agent && agent->pathPending()) co_await WaitForSeconds(0.2f);
}

bool EnemyParent::ConsumeDoor() {
    // Reading the flag clears it, so one doorway ends one leg or chase only.
    if (!isDoorDetected) return false;
    isDoorDetected = false;
    return true;
}

// The order sets the rules of a chase. A door ends it even within reach of the player; a player
// already caught counts as lost, not as a second catch; and distance is tested before sight, so
// neither a wall nor a cloak prevents a catch at close range. Only Seen moves the destination; the
// other answers leave it to the caller's next state.
EnemyParent::ChaseLook EnemyParent::LookDuringChase(float catchSquared, const Transform* destination) {
    if (ConsumeDoor()) return ChaseLook::Door;
    if (isPlayerDead) return ChaseLook::Lost;
    if (HeartWithin(catchSquared)) return ChaseLook::Catch;
    if (!RaycastPlayer()) return ChaseLook::Lost;
    if (agent && destination) agent->SetDestination(destination->Position());
    return ChaseLook::Seen;
}

bool EnemyParent::HeartWithin(float squaredDistance) const {
    const Transform* heart = playerHeart();
    // Both sides are squared, which saves a root: a limit of 4 means 2 units, so 1.9 away (3.61)
    // is within and exactly 2 is not. A missing heart or eye point is never within.
    return heart && raycastOrigin && Vector3::SqrDistance(heart->Position(), raycastOrigin->Position()) < squaredDistance;
}

void EnemyParent::SetCharacterDead(bool dead) {
    if (!ch) return;
    if (auto* animator = ch->GetComponent<Animator>()) animator->SetBool("die", dead);
}

void EnemyParent::UpdateFieldOfView(float f) {
    if (playerCameraComponent) playerCameraComponent->fieldOfView = f;
}

// Call this from a routine other than MainLoop, because it stops that one; the dog's Attack is
// started on its own for this reason. The message also tells the level's other monsters to leave
// the player alone.
void EnemyParent::CatchPlayer() {
    isPlayerDead = true;
    Messenger::Post(MessageIds::PlayerCaught);
    Messenger::Post(MessageIds::InputDisabled);
    StopRoutine(mainLoop);
}

void EnemyParent::FaceCaughtPlayer() {
    if (FirstPersonController* controller = PlayerController()) controller->SetEnabled(false);
    const Transform* rig = playerT();
    if (!rig) return;
    if (agent) agent->updateRotation = true;
    transform().LookAt(rig->Position());
    if (agent) {
        // Stopped while the agent is still on, then switched off so that it no longer steers the
        // monster during the close-up. Without a rig this is not reached and the agent stays on.
        agent->isStopped = true;
        agent->SetEnabled(false);
    }
}

void EnemyParent::ZoomOnFace(float fieldOfView) {
    // The zoom starts from the overlay camera's view if there is one, else from the player's, else
    // from the value stored at start. The tween changes only the player's camera;
    // FollowMonsterFace copies the result to the overlay.
    const float from = monsterOverlayCamera ? monsterOverlayCamera->fieldOfView
                                            : (playerCameraComponent ? playerCameraComponent->fieldOfView : initialValuePlayerCameraFoV);
    Tween::ValueTo(gameObject(), {.from = from, .to = fieldOfView, .time = 0.5f, .onUpdate = [this](float f) { UpdateFieldOfView(f); }});
    StartFollowMonsterFace();
}

void EnemyParent::RestartMainLoop() {
    // The old loop is stopped first, or two loops would act on the same state.
    if (mainLoop.IsValid()) StopRoutine(mainLoop);
    mainLoop = StartRoutine(MainLoop());
}

void EnemyParent::PutBackAfterCatch(const GameObject* place) {
    if (attackRoutine.IsValid()) {
        // An attack still in one of its waits would otherwise go on after the revive and fade the
        // screen out.
        StopRoutine(attackRoutine);
        attackRoutine = {};
    }
    if (!agent) return;
    // Undoes FaceCaughtPlayer in reverse: the agent is switched on before it is released and
    // moved. Without a place the monster stays where it caught the player.
    agent->SetEnabled(true);
    agent->isStopped = false;
    if (place) agent->Warp(place->transform().Position());
}

void EnemyParent::StartFollowMonsterFace() {
    if (followMonsterFaceRoutine.IsValid()) StopRoutine(followMonsterFaceRoutine);
    faceFirstFrame = true;
    followMonsterFaceRoutine = StartRoutine(FollowMonsterFace());
}

FirstPersonController* EnemyParent::PlayerController() const {
    return player ? player->GetComponent<FirstPersonController>() : nullptr;
}

void EnemyParent::TurnPlayerCameraTowards(Vector3 point, float factor) {
    if (!playerCamera) return;
    Transform& view = playerCamera->transform();
    const Vector3 eye = view.Position();
    const Vector3 toPoint = point - eye;
    // Closer than about 0.001 units (squared, 1e-6) there is no usable direction to turn to.
    if (toPoint.SqrMagnitude() < 1e-6f) return;
    const Quaternion turned = Quaternion::Slerp(view.Rotation(), Quaternion::LookRotation(toPoint), factor);
    // The controller owns the yaw of the body and the pitch of the head; turning through
    // it keeps the two consistent when control comes back.
    if (FirstPersonController* controller = PlayerController()) {
        // LookAt wants a point, so the turned direction is laid one unit ahead of the eye.
        controller->LookAt(eye + turned * Vector3::Forward());
    } else {
        view.SetRotation(turned);
    }
}

void EnemyParent::CopyPlayerCameraToOverlay() {
    if (!monsterOverlayCamera || !playerCamera) return;
    Transform& overlay = monsterOverlayCamera->transform();
    overlay.SetPosition(playerCamera->transform().Position());
    overlay.SetRotation(playerCamera->transform().Rotation());
    if (playerCameraComponent) monsterOverlayCamera->fieldOfView = playerCameraComponent->fieldOfView;
}

Routine EnemyParent::FollowMonsterFace() {
    while (true) {
        if (faceFirstFrame) {
            faceFirstFrame = false;
            if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(true);
        }
        // At 60 frames a second the factor is about 0.17, so each frame covers a sixth of the
        // angle left: a quick turn that eases out.
        if (monsterFaceZoomPoint) TurnPlayerCameraTowards(monsterFaceZoomPoint->Position(), Time::deltaTime() * 10);
        // Copied after the turn, so both cameras show the same view in this frame.
        CopyPlayerCameraToOverlay();
        if (const Transform* heart = playerHeart()) {
            // The monster faces a point below the heart: with the heart at height 2, Enemy_Daruro
            // looks at 0.1 and the others at 1. The object's name decides, so renaming it changes
            // the tilt.
            const float drop = gameObject().name() == "Enemy_Daruro" ? 1.9f : 1.0f;
            transform().LookAt(heart->Position() - Vector3{0, drop, 0});
        }
        co_await NextFrame();
    }
}

// Gives back sight, input, view and screen, but neither moves the monster nor restarts its loop;
// the derived Revive does that, as the dog's does before calling this.
void EnemyParent::Revive() {
    isPlayerDead = false;
    Messenger::Post(MessageIds::InputEnabled);
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
    if (playerCameraComponent) playerCameraComponent->fieldOfView = initialValuePlayerCameraFoV;
    if (FirstPersonController* controller = PlayerController()) controller->SetEnabled(true);
    ScreenFader::Instance()->fadeIn = true;
    if (followMonsterFaceRoutine.IsValid()) {
        // Left running, the routine would keep turning the player's camera to the monster's face
        // after control returns.
        StopRoutine(followMonsterFaceRoutine);
        followMonsterFaceRoutine = {};
    }
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
}

void EnemyParent::PlayerWin() {
    // After a catch the agent is switched off, so it is only stopped while enabled.
    if (agent && agent->enabled()) agent->isStopped = true;
    // Also ends the patrol speed growth, the close-up and a running attack. The loop started next
    // is the derived one, so a brain has to choose a quiet state before calling this.
    StopAllRoutines();
    mainLoop = StartRoutine(MainLoop());
}

} // namespace ng
