/*
 * Plays the game one frame at a time through scripted input. Step stills the stick, deals with a
 * pending revive offer, refreshes what has been seen, picks a goal, and then either taps a target
 * within reach or hands the frame to the path walker. Begin comes first: it supplies the waypoints
 * and subscribes to the messages whose callbacks set the chase and caught flags and much of the
 * report. Those flags steer the next Step, so the messages decide when the bot flees, stands still
 * or heads for the exit.
 */
#include "sim/Bot.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "game/core/MessageIds.h"
#include "game/player/PlayerManager.h"

#include <algorithm>
#include <cmath>

namespace ng {

namespace {

constexpr float LookEvery = 0.2f;       // seconds between glances round
constexpr float SightRange = 16.0f;     // metres a bag can be made out in the dark
// Measured on the ground plane, so the bot sees a wedge 110 degrees wide in total.
constexpr float ViewHalfAngle = 55.0f;  // degrees either side of the view's centre
constexpr float ReachHorizontal = 1.6f; // close enough to tap
constexpr float ScreenWidth = 1280, ScreenHeight = 720;

float Horizontal(Vector3 a, Vector3 b) {
    const float dx = b.x - a.x, dz = b.z - a.z;
    return std::sqrt(dx * dx + dz * dz);
}

// An object with the right name but no Button component counts as absent, so callers can click the
// result without checking the component again.
GameObject* FindButton(std::string_view name) {
    GameObject* object = GameObject::Find(name);
    return object && object->GetComponent<Button>() ? object : nullptr;
}

} // namespace

Bot::Bot(BotMode botMode, ReviveChoice revive, ScriptedInput& scripted, const NavMesh& mesh, PhysicsWorld& world)
    : mode(botMode), reviveChoice(revive), input(scripted), navMesh(mesh), physics(world), walker(scripted, mesh) {}

// Looks the player up only while the cached handle is empty. The result can still be null, so
// callers test it before use.
FirstPersonController* Bot::Player() {
    if (!player) player = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
    return player.Get();
}

void Bot::Begin(std::vector<Vector3> placesToLook) {
    waypoints = std::move(placesToLook);
    // Runs parallel to waypoints: index i in one belongs to index i in the other, so both must be
    // resized together.
    visited.assign(waypoints.size(), false);
    exitDoor = Handle<GameObject>(GameObject::Find("ExitDoor"));
    // What a player notices: the counter, the chase, being caught, getting away.
    Messenger::AddObserver(MessageIds::BagsStatusText, [this](std::string_view text) {
        // Assigned afresh on each counter text, so a later text that differs turns it off again.
        report.canEscape = text == Localization::Get("FindTheExitAndEscape");
    });
    Messenger::AddObserver(MessageIds::EnemyChasingChanged, [this](bool on) {
        chasing = on;
        // The report's flag stays set after the first chase, while chasing follows the current
        // state.
        report.chased = report.chased || on;
    });
    Messenger::AddObserver(MessageIds::PlayerCaught, [this] {
        ++report.caughtCount;
        caught = true;
        // Zero starts the clock that HandleRevive reads; a negative value means no offer is
        // awaited.
        reviveWait = 0;
    });
    Messenger::AddObserver(MessageIds::PlayerRevived, [this] {
        ++report.revived;
        caught = false;
    });
    Messenger::AddObserver(MessageIds::PlayerEscaped, [this] { report.escaped = true; });
    Messenger::AddObserver(MessageIds::EnemyVisionChanged, [this](bool on) {
        if (on) ++report.eyesUsed;
    });
}

GameObject* Bot::Monster() const {
    // A monster that is up and about can be heard wherever it is.
    return GameObject::FindWithTag("Enemy");
}

// Runs the inexpensive tests first (active, range, angle) and casts a ray only for what passes
// them. Objects closer than a millimetre are rejected, because the direction is later divided by
// the distance.
bool Bot::CanSee(const GameObject& object, float range) const {
    const GameObject* camera = PlayerManager::Instance()->PlayerCamera();
    if (!camera || !object.activeInHierarchy()) return false;
    const Vector3 eye = camera->transform().Position();
    const Vector3 to = object.transform().Position() - eye;
    const float distance = to.Magnitude();
    if (distance > range || distance < 1e-3f) return false;
    const Vector3 forward = camera->transform().Forward();
    // Height is dropped from both vectors, so looking up or down doesn't change whether something
    // falls within the view angle.
    const Vector3 flatTo = Vector3{to.x, 0, to.z}.Normalized(), flatForward = Vector3{forward.x, 0, forward.z}.Normalized();
    if (Vector3::Dot(flatTo, flatForward) < std::cos(ViewHalfAngle * Mathf::Deg2Rad)) return false;
    // In view if the first solid thing along the line is the object itself (or nothing before it).
    const auto hit = physics.Raycast(eye, to / distance, distance, Layers::Everything & ~Layers::Mask({"LocalPlayer"}),
                                     QueryTriggers::Collide);
    // The 0.35 m margin accepts a hit just short of the object's position, such as the surface it
    // rests on. For an object 5 m away, a hit at 4.7 m still counts as seen, but one at 4.5 m
    // blocks the view.
    return !hit || hit->gameObject == &object || hit->distance > distance - 0.35f;
}

void Bot::LookRound() {
    for (const char* tag : {"MoneyBag", "eyes"}) {
        for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
            if (!CanSee(*object, SightRange)) continue;
            // Glances repeat, so without this check the same pickup would be added again each time
            // it is in view.
            const bool known = std::any_of(seenPickups.begin(), seenPickups.end(), [&](const Handle<GameObject>& h) { return h == object; });
            if (!known) seenPickups.emplace_back(object);
        }
    }
    // Forgets pickups that were destroyed or switched off. This runs after the search, so the list
    // ends the glance with live, active objects that Choose can dereference.
    std::erase_if(seenPickups, [](const Handle<GameObject>& h) { return !h || !h->activeInHierarchy(); });
}

// Compares squared straight-line distances, which order the points the same way as real ones. With
// no waypoints it returns the current goalPoint.
Vector3 Bot::FarthestWaypointFrom(Vector3 danger) const {
    Vector3 best = goalPoint;
    float bestDistance = -1;
    for (const Vector3& point : waypoints) {
        const float d = Vector3::SqrDistance(point, danger);
        if (d > bestDistance) {
            bestDistance = d;
            best = point;
        }
    }
    return best;
}

// Sets the goal by priority: a reckless bot goes for the monster; otherwise fleeing comes before
// the exit, the exit before pickups, and pickups before exploring.
void Bot::Choose() {
    FirstPersonController* body = Player();
    if (!body) return;
    const Vector3 here = body->transform().Position();
    GameObject* monster = Monster();

    if (mode == BotMode::Reckless) {
        goal = Goal::Monster;
        goalPoint = monster ? monster->transform().Position() : (waypoints.empty() ? here : waypoints.front());
        walker.SetTarget(goalPoint);
        return;
    }
    if (chasing && monster) {
        // The refuge is picked once, on entering Flee. Later calls during the same chase keep it,
        // so the bot doesn't switch direction as the monster moves.
        if (goal != Goal::Flee) {
            goal = Goal::Flee;
            goalPoint = FarthestWaypointFrom(monster->transform().Position());
            walker.SetTarget(goalPoint);
        }
        return;
    }
    if (report.canEscape && exitDoor) {
        goal = Goal::Exit;
        target = exitDoor;
        goalPoint = exitDoor->transform().Position();
        walker.SetTarget(goalPoint);
        return;
    }
    // The nearest pickup seen so far, as the crow flies; otherwise the nearest place not yet looked at.
    GameObject* nearest = nullptr;
    float nearestDistance = 1e9f;
    for (const Handle<GameObject>& pickup : seenPickups) {
        // Each metre of height adds 40 to the squared distance, which favours the current floor. A
        // bag 3 m directly overhead scores 9 + 120 = 129 and loses to one 11 m away on the level,
        // at 121.
        const float d = Vector3::SqrDistance(pickup->transform().Position(), here) + std::fabs(pickup->transform().Position().y - here.y) * 40;
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = pickup.Get();
        }
    }
    if (nearest) {
        goal = Goal::Pickup;
        target = Handle<GameObject>(nearest);
        goalPoint = nearest->transform().Position();
        walker.SetTarget(goalPoint);
        return;
    }
    // An index equal to the size means that no unvisited waypoint was found.
    size_t best = waypoints.size();
    float bestDistance = 1e9f;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (visited[i]) continue;
        const float d = Vector3::SqrDistance(waypoints[i], here) + std::fabs(waypoints[i].y - here.y) * 40;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    if (best == waypoints.size()) {
        std::fill(visited.begin(), visited.end(), false); // seen it all: look again
        return;
    }
    goal = Goal::Explore;
    goalPoint = waypoints[best];
    walker.SetTarget(goalPoint);
}

// Yaw is read from the body and pitch from the camera, as the two turn separately. DeltaAngle
// takes the short way round, so from 350 to 10 degrees is +20. Each call covers at most 15 degrees
// per axis, divided by the sensitivity: 40 degrees off with h = 2 sends 7.5, and later calls close
// the rest.
void Bot::TurnTowards(Vector3 point) {
    FirstPersonController* body = Player();
    GameObject* camera = PlayerManager::Instance()->PlayerCamera();
    if (!body || !camera) return;
    const Vector3 from = camera->transform().Position();
    const Vector3 to = point - from;
    const float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * Mathf::Rad2Deg;
    const float yawError = Mathf::DeltaAngle(body->transform().EulerAngles().y, yaw);
    const float pitchError = Mathf::DeltaAngle(camera->transform().LocalEulerAngles().x, pitch);
    const float h = body->look.horizontalSensitivity * body->look.sensitivityScale;
    const float v = body->look.verticalSensitivity * body->look.sensitivityScale;
    if (h > 0 && v > 0) input.MoveMouse({std::clamp(yawError, -15.0f, 15.0f) / h, -std::clamp(pitchError, -15.0f, 15.0f) / v});
}

// Keeps turning on each call, even during the cooldown, so the aim goes on improving between taps.
// Step counts the cooldown down.
void Bot::Tap(GameObject& object) {
    TurnTowards(object.transform().Position());
    if (tapCooldown > 0) return;
    // A tap in the middle of the screen, where the view now points.
    input.TapTouch(0, {ScreenWidth / 2, ScreenHeight / 2});
    tapCooldown = 0.4f;
}

// Answers at most once per catch: the wait is set back to -1 after the answer, and only another
// PlayerCaught restarts it. Unscaled time keeps the clock running if the game slows or stops its
// own time.
void Bot::HandleRevive() {
    if (reviveWait < 0) return;
    reviveWait += Time::unscaledDeltaTime();
    GameObject* watch = FindButton("ReviveWatchButton");
    GameObject* cancel = FindButton("ReviveCancelButton");
    if (!watch && !cancel) return;
    if (reviveWait < 3.5f) return; // the offer shows after the catch scene
    ++report.reviveOffered;
    GameObject* choice = reviveChoice == ReviveChoice::Watch ? watch : cancel;
    if (choice) choice->GetComponent<Button>()->Click();
    reviveWait = -1;
}

void Bot::Step(float deltaTime) {
    // Cleared before the early returns, so an idle or caught bot, or one that is tapping, doesn't
    // keep walking on the last frame's input.
    input.SetLeftStick({0, 0});
    if (mode == BotMode::Idle) return;
    FirstPersonController* body = Player();
    if (!body) return;
    tapCooldown -= deltaTime;
    // Must come before the caught check, since the offer is answered while the bot is caught.
    HandleRevive();
    if (caught) return;

    sinceLook += deltaTime;
    if (sinceLook >= LookEvery) {
        sinceLook = 0;
        LookRound();
    }
    sinceChoice += deltaTime;
    if (sinceChoice >= 0.5f || walker.Arrived()) {
        sinceChoice = 0;
        Choose();
    }

    const Vector3 here = body->transform().Position();
    if ((goal == Goal::Pickup || goal == Goal::Exit) && target) {
        const Vector3 at = target->transform().Position();
        // The height limit stops the bot tapping at something directly above or below on another
        // floor. Returning here leaves the stick centred while it taps.
        if (Horizontal(here, at) < ReachHorizontal && std::fabs(at.y - here.y) < 2.0f) {
            Tap(*target);
            return;
        }
    }
    if (goal == Goal::Explore && walker.Arrived()) {
        for (size_t i = 0; i < waypoints.size(); ++i) {
            // Squared distance, so waypoints within 10 cm of the goal are marked together,
            // duplicates included.
            if (Vector3::SqrDistance(waypoints[i], goalPoint) < 0.01f) visited[i] = true;
        }
    }
    walker.Step(*body, deltaTime);
}

} // namespace ng
