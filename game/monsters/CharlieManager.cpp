/*
 * Runs the patrol of a portal-travelling ghost as one routine per leg. GetPortalsPair picks where
 * to go in and come out, the agent walks to the first entry point, and Travel then moves the
 * transform by hand, once into the portal and once out of the other. `entryPoint` is shared
 * between the steps: it must belong to the exit before the second Travel reads it. Opacity is a
 * shader global, so the fade is written there and not to a material.
 */
#include "game/monsters/CharlieManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/ShaderGlobals.h"
#include "game/monsters/CharliePortal.h"

#include <algorithm>
#include <cstdio>

namespace ng {

namespace {

// A uniformly drawn portal other than `left` (which may be none of them); `portals` holds
// at least one such portal.
GameObject* DrawOtherThan(const std::vector<GameObject*>& portals, const GameObject* left) {
    // With five portals and `left` among them, pick is 0 to 3 and counts only the other four, so
    // each is equally likely. When `left` is null or no longer active, all five take part.
    const bool leftAmong = std::find(portals.begin(), portals.end(), left) != portals.end();
    int pick = Random::Range(0, static_cast<int>(portals.size()) - (leftAmong ? 1 : 0));
    for (GameObject* portal : portals) {
        if (portal == left) continue;
        if (pick-- == 0) return portal;
    }
    return nullptr;
}

} // namespace

CharlieManager::CharlieManager()
    : StalkingBrain({.shout = "charlieShout", .chasesHeart = true, .inactiveAtCatch = true, .overlayInCloseUp = true}) {}

void CharlieManager::Start() {
    portals = GameObject::FindGameObjectsWithTag("portal");
    for (GameObject* portal : portals) chPortals.emplace_back(portal, portal->GetComponent<CharliePortal>());
    // The global keeps whatever was last written to it, so the ghost starts by setting full
    // opacity.
    SetCharlieTransparency(1);
    if (anim) anim->SetTrigger("idle");
    StalkingBrain::Start();
}

void CharlieManager::SetCharlieTransparency(float a) const { ShaderGlobals::SetFloat(TransparencyProperty, baseTransparency * a); }

// Searches the pairs recorded at start. Null means the portal is not among them or has no
// component; EntryPointOf then falls back to the portal's own transform.
CharliePortal* CharlieManager::PortalOf(const GameObject& portal) const {
    for (const auto& [object, component] : chPortals) {
        if (object == &portal) return component;
    }
    return nullptr;
}

Transform& CharlieManager::EntryPointOf(GameObject& portal) {
    CharliePortal* component = PortalOf(portal);
    return component ? component->GetEntryPoint() : portal.transform();
}

bool CharlieManager::GetPortalsPair() {
    // Portals switch themselves off at start; only the active ones take part.
    portals.clear();
    gameObject().scene().FindGameObjectsWithTag("portal", portals);
    if (portals.size() < 2) return false;
    // Drawn among the others at once rather than drawn again and again until one differs:
    // the same choice, and no loop.
    GameObject* walking = DrawOtherThan(portals, previousTeleportingPortal);
    GameObject* exit = DrawOtherThan(portals, walking);
    targetWalkingPortal = Handle<GameObject>(walking);
    targetTeleportingPortal = Handle<GameObject>(exit);
    // Clears the mark on the portals found at start, inactive ones included, before the new exit
    // is marked, so an earlier exit does not stay next.
    for (const auto& [object, component] : chPortals) {
        if (component) component->SetAsPrev();
    }
    if (CharliePortal* next = PortalOf(*exit)) next->SetAsNext();
    return true;
}

Routine CharlieManager::Patrol() {
    if (!GetPortalsPair()) {
        if (!warnedFewPortals) {
            warnedFewPortals = true;
            Log::Warning(gameObject().name() + ": fewer than two active portals; it walks between patrol nodes instead");
        }
        co_await WalkToNode();
        co_return;
    }
    entryPoint = &EntryPointOf(*targetWalkingPortal);
    target = entryPoint;
    if (agent) {
        agent->SetDestination(entryPoint->Position());
        // Holds the ghost still until the wait for the path is over; the patrol speed comes after
        // it.
        agent->speed = 0;
    }
    co_await WaitForPath();
    if (agent) agent->speed = patrolSpeed;
    LegEnd end = LegEnd::None;
    while ((end = CheckLeg()) == LegEnd::None) co_await WaitForSeconds(LegCheckSeconds);
    // A leg that ends any other way stops here, before the agent is switched off and before any
    // fading.
    if (end != LegEnd::Reached) co_return;

    // Neither the player nor a door is noticed from here until it stands at the exit.
    if (targetWalkingPortal && Log::IsTraced(gameObject().name())) {
        const Vector3 from = targetWalkingPortal->transform().Position();
        const Vector3 to = targetTeleportingPortal ? targetTeleportingPortal->transform().Position() : from;
        char line[120];
        std::snprintf(line, sizeof line, "t=%.1f travels from the portal at (%.1f %.1f %.1f) to the one at (%.1f %.1f %.1f)",
                      Time::time(), from.x, from.y, from.z, to.x, to.y, to.z);
        Log::Trace(gameObject().name(), line);
    }
    if (agent) {
        agent->ResetPath();
        // Travel writes the position itself, so the agent stays off until the ghost is out again.
        agent->SetEnabled(false);
    }
    co_await Travel(targetWalkingPortal, Way::Into);
    // Looked up again after the seconds spent sinking in. If the exit is gone, the ghost reappears
    // where it is, and the next draw excludes no portal.
    GameObject* exit = targetTeleportingPortal.Get();
    if (exit) {
        entryPoint = &EntryPointOf(*exit);
        transform().SetPosition(exit->transform().Position());
        co_await Travel(targetTeleportingPortal, Way::OutOf);
    }
    previousTeleportingPortal = exit;
    if (agent) agent->SetEnabled(true);
    SetCharlieTransparency(1);
    state = State::Patrolling;
}

Routine CharlieManager::Travel(Handle<GameObject> portal, Way way) {
    if (!portal) co_return;
    Vector3 start = transform().Position();
    Vector3 end;
    if (way == Way::Into) {
        // Only x and z come from the portal; the ghost keeps its height while it sinks in.
        const Vector3 mouth = portal->transform().Position();
        end = {mouth.x, start.y, mouth.z};
    } else {
        // Patrol has already pointed `entryPoint` at the exit. The ground height found there
        // serves both ends, so the ghost comes out level.
        const Vector3 entry = entryPoint ? entryPoint->Position() : portal->transform().Position();
        // The levels put every entry point on the mesh; without one near, the entry's own height serves.
        const NavMesh* mesh = NavMesh::TryCurrent();
        const auto ground = mesh ? mesh->SamplePosition(entry, ExitSampleRadius) : std::nullopt;
        const float height = ground ? ground->position.y : entry.y;
        start = {start.x, height, start.z};
        transform().SetPosition(start);
        end = {entry.x, height, entry.z};
    }
    // Skipped when the ends are within a millimetre, where there is no direction to face.
    if (Vector3::SqrDistance(start, end) > 1e-6f) transform().LookAt(end);
    for (float t = 0; t <= TravelSeconds; t += Time::deltaTime()) {
        const float done = t / TravelSeconds;
        transform().SetPosition(start + (end - start) * std::clamp(done, 0.0f, 1.0f));
        // After 0.75 of the 3 seconds `done` is 0.25: opacity 0.75 on the way in, 0.25 on the way
        // out.
        SetCharlieTransparency(way == Way::Into ? 1 - done : done);
        co_await NextFrame();
    }
    // The last frame of the loop usually falls short of the full time, so the final opacity is set
    // outright.
    SetCharlieTransparency(way == Way::Into ? 0 : 1);
}

std::optional<Vector3> CharlieManager::RevivePoint() {
    const Transform* rig = playerT();
    if (!rig) return std::nullopt;
    portals.clear();
    gameObject().scene().FindGameObjectsWithTag("portal", portals);
    GameObject* farthest = nullptr;
    // Below any squared distance, so the first portal is taken even when the player stands on it.
    float best = -1;
    for (GameObject* portal : portals) {
        const float distance = Vector3::SqrDistance(portal->transform().Position(), rig->Position());
        if (distance > best) {
            best = distance;
            farthest = portal;
        }
    }
    if (!farthest) return std::nullopt;
    return EntryPointOf(*farthest).Position();
}

} // namespace ng
