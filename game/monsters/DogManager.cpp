/*
 * Drives the dog through a loop of coroutines: MainLoop awaits the routine that belongs to
 * `state`, and that routine runs until something ends it, writing the next state before it
 * returns. Walking legs poll CheckLeg for their end, while a chase polls LookDuringChase. Messages
 * about meat and doors only raise flags, which the routines take when they next look. An attack
 * runs beside the loop and stops it, so it takes Revive to put the dog back on patrol.
 */
#include "game/monsters/DogManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"
#include "game/frontend/ScreenFader.h"
#include "game/monsters/PatrolNodes.h"
#include "game/world/FloorManager.h"

namespace ng {

namespace {

void PlayDogSound(const Transform* at, const char* sound) {
    AudioManager* audio = AudioManager::TryCurrent();
    if (audio && at) audio->PlaySound3DAtVector3("DogFx", at->Position(), 1, sound);
}

} // namespace

float DogManager::MaxPatrolTimeFor(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Normal: return 45;
    case Difficulty::Hard: return 30;
    case Difficulty::Nightmare: return 20;
    default: return 999; // Casual and Easy: it never sniffs in practice
    }
}

void DogManager::Start() {
    state = State::Patrolling;
    nodes = GameObject::FindGameObjectsWithTag("node");
    Messenger::AddObserver(this, MessageIds::PlayerEscaped, [this] { PlayerWin(); });
    Messenger::AddObserver(this, MessageIds::MeatReachedDog, [this] { meatFound = true; });
    Messenger::AddObserver(this, MessageIds::PlayerRevived, [this] { Revive(); });
    maxPatrolTime = MaxPatrolTimeFor(GameSession::difficulty);
    // patrolTime begins at 0; if the game clock already stood at 100, the first Update on Normal
    // would find 100 > 0 + 45 and order a sniff at once.
    RestartSniffingClock();
    EnemyParent::Start();
}

void DogManager::Update() {
    // This runs in whatever state the dog is in. On Normal, a clock restarted at 10 runs out just
    // after 55; the flag then waits for a patrol leg, and running out twice before that still
    // gives one sniff.
    if (Time::time() > patrolTime + maxPatrolTime) {
        checkPlayerLocation = true;
        RestartSniffingClock();
    }
    EnemyParent::Update();
}

void DogManager::RestartSniffingClock() { patrolTime = Time::time(); }

void DogManager::FindNewTarget() {
    GameObject* node = PatrolNodes::Random(nodes);
    if (!node) return;
    target = &node->transform();
    if (agent) agent->SetDestination(target->Position());
}

// Only the destination changes here; the meal starts when a routine takes meatFound. After a catch
// the agent is switched off, so meat noticed then is ignored.
void DogManager::GoForTheMeatPiece(const Transform& meatT) {
    if (agent && agent->enabled()) agent->SetDestination(meatT.Position());
}

bool DogManager::ConsumeMeat() {
    if (!meatFound) return false;
    meatFound = false;
    return true;
}

// The tests follow one another without else, so patrol can pass to chase and on to attack without
// an extra frame, while a step back, such as search to chase, waits for the next pass. The
// NextFrame at the end keeps an Inactive dog from looping forever within one frame.
Routine DogManager::MainLoop() {
    while (true) {
        if (state == State::Patrolling) co_await Patrol();
        if (state == State::Chasing) co_await Chase();
        if (state == State::CheckLastKnownLocation) co_await CheckLastKnownLocation();
        if (state == State::Attack) {
            // The attack stops this loop, so it runs on its own; the dog stays in it until a revive.
            attackRoutine = StartRoutine(Attack());
            co_await WaitUntil([this] { return state != State::Attack; });
        }
        if (state == State::Eating) co_await Eat();
        co_await NextFrame();
    }
}

// The first match wins and later flags stay untouched: if meat and a door come together, the meat
// is taken and the door remains for a later check. A dog without an agent counts as having
// arrived.
DogManager::LegEnd DogManager::CheckLeg(bool patrolling) {
    if (ConsumeMeat()) return LegEnd::Meat;
    if (ConsumeDoor()) return LegEnd::Door;
    if (RaycastPlayer()) return LegEnd::Seen;
    if (!agent || agent->remainingDistance() < targetReachedDistance) return LegEnd::Reached;
    if (patrolling && checkPlayerLocation) {
        checkPlayerLocation = false;
        return LegEnd::Sniffed;
    }
    return LegEnd::None;
}

Routine DogManager::Patrol() {
    if (anim) anim->SetTrigger("walk");
    if (agent) agent->speed = 0;
    FindNewTarget();
    co_await WaitForPath();
    if (agent) agent->speed = patrolSpeed;
    LegEnd end = LegEnd::None;
    while ((end = CheckLeg(true)) == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
    // Meat, a door or a sighting restarts the sniffing clock. Reaching a node does not, so
    // uneventful legs add up until the clock runs out; for a sniff, Update has already restarted
    // it.
    switch (end) {
    case LegEnd::Meat: state = State::Eating; RestartSniffingClock(); break;
    case LegEnd::Door: state = State::Patrolling; RestartSniffingClock(); break;
    case LegEnd::Seen: state = State::Chasing; RestartSniffingClock(); break;
    case LegEnd::Reached: state = State::Patrolling; FindNewTarget(); break;
    case LegEnd::Sniffed: state = State::CheckLastKnownLocation; break;
    case LegEnd::None: break;
    }
}

Routine DogManager::Chase() {
    GameSession::chasedThisRun = true;
    Messenger::Post(MessageIds::EnemyChasingChanged, true);
    if (agent) agent->speed = chaseSpeed;
    if (anim) anim->SetTrigger("run");
    if (agent && playerT()) agent->SetDestination(playerT()->Position());
    co_await NextFrame();
    while (true) {
        // Meat is asked for before the look, so it draws the dog off even when the player is
        // within catching distance.
        if (ConsumeMeat()) {
            state = State::Eating;
            break;
        }
        const ChaseLook look = LookDuringChase(CatchDistanceSquared, playerT());
        if (look == ChaseLook::Seen) {
            co_await WaitForSeconds(0.1f);
            continue;
        }
        if (look == ChaseLook::Door) RestartSniffingClock();
        state = look == ChaseLook::Door ? State::Patrolling : look == ChaseLook::Catch ? State::Attack : State::CheckLastKnownLocation;
        break;
    }
    // The agent keeps the chase speed through a search; the next patrol leg or meal resets it.
    Messenger::Post(MessageIds::EnemyChasingChanged, false);
}

Routine DogManager::CheckLastKnownLocation() {
    // The place is read once, as the search begins, and is where the player is at that moment,
    // which serves a sniff as well as a lost chase.
    if (agent && playerT()) agent->SetDestination(playerT()->Position());
    co_await WaitForSeconds(0.3f);
    LegEnd end = LegEnd::None;
    while ((end = CheckLeg(false)) == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
    switch (end) {
    case LegEnd::Meat: state = State::Eating; break;
    case LegEnd::Door: state = State::Patrolling; RestartSniffingClock(); break;
    case LegEnd::Seen: state = State::Chasing; break;
    default: state = State::Patrolling; break;
    }
}

// Nothing is checked during the meal, so for 0.25 + 1 + 4 = 5.25 seconds neither a sighting nor a
// door interrupts the dog.
Routine DogManager::Eat() {
    // It walks on to the meat, whose place the meat's trigger made its destination.
    co_await WaitForSeconds(0.25f);
    if (anim) anim->SetTrigger("eat");
    if (agent) agent->speed = 0;
    co_await WaitForSeconds(1.0f);
    // The sound is placed at the player, not at the dog, so distance does not fade it; the floor
    // test stands in for that.
    if (FloorManager::Instance()->isEnemyOnTheSameFloor) PlayDogSound(playerT(), "eat");
    co_await WaitForSeconds(4.0f);
    state = State::Patrolling;
    if (agent) agent->speed = patrolSpeed;
}

Routine DogManager::Attack() {
    PlayDogSound(playerT(), "attack");
    CatchPlayer();
    FaceCaughtPlayer();
    SetCharacterDead(true);
    if (anim) anim->SetTrigger("attack");
    ZoomOnFace(CloseUpFieldOfView);
    // As long as the zoom started by ZoomOnFace, so the fade begins once the close-up is reached.
    co_await WaitForSeconds(0.5f);
    ScreenFader::Instance()->fadeIn = false;
    co_await WaitForSeconds(0.4f);
}

// The agent must be back on and the state set before the loop restarts, because its first pass
// goes straight into Patrol. Without a rig there is no place to warp to and the dog stays where it
// is.
void DogManager::Revive() {
    const Transform* rig = playerT();
    SetCharacterDead(false);
    PutBackAfterCatch(rig ? PatrolNodes::FarthestFrom(nodes, rig->Position()) : nullptr);
    state = State::Patrolling;
    RestartMainLoop();
    EnemyParent::Revive();
}

void DogManager::PlayerWin() {
    // Set before the base call, which starts MainLoop again: in this state the new loop only waits
    // from frame to frame.
    state = State::Inactive;
    EnemyParent::PlayerWin();
}

} // namespace ng
