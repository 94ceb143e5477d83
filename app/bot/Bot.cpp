#include "bot/Bot.h"

#include "engine/character/FirstPersonController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScriptedInput.h"
#include "engine/messaging/MessageBus.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageIds.h"
#include "game/player/Furniture.h"
#include "game/player/Wardrobe.h"
#include "game/player/PlayerManager.h"
#include "game/prefabs/HudPrefabs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace ng {

namespace {

constexpr float LookEvery = 0.2f;        // seconds between glances round
constexpr float SightRange = 16.0f;      // metres a bag can be made out in the dark
constexpr float ViewHalfAngle = 55.0f;   // degrees either side of the view's centre
constexpr float Reach = 1.8f;            // metres from the eye to the middle of what is tapped
constexpr float SpinPerFrame = 15.0f;    // degrees turned per frame when looking round
constexpr float PlaceSeenWithin = 7.0f;  // metres: a place in plain view that near counts as looked at
constexpr float HearingRange = 14.0f;    // metres through walls at which the monster's steps carry
constexpr float PassedWithin = 2.0f;     // metres: a place walked past that near counts as visited
constexpr float SafeRoute = 4.0f;        // metres: a way passing the monster nearer than this is not taken
constexpr float HemmedInSeconds = 8.0f;  // seconds within a metre of one spot before it looks for a way out
constexpr int MostTaps = 6;              // taps on one thing before it counts as out of reach
constexpr float FleeWithin = 7.0f;       // metres: the monster nearer than this sends it running
constexpr float KeepAway = 12.0f;        // metres: pickups and rooms nearer the monster wait
constexpr float CalmAfterChase = 6.0f;   // seconds of running on after the chase music stops
constexpr float EyeEvery = 35.0f;        // seconds between two looks through the monster's eyes
constexpr float FloorPenalty = 40.0f;    // a floor up or down weighs like this many square metres per metre
constexpr float ScreenWidth = 1280, ScreenHeight = 720;

// Where to look to tap a thing: the middle of its collider, not its pivot (a cupboard
// door turns about its hinge).
Vector3 AimPoint(const GameObject& object) {
    const Collider* collider = object.GetComponent<Collider>();
    return collider ? object.transform().TransformPoint(collider->center) : object.transform().Position();
}

bool IsAncestorOf(const GameObject* maybeAncestor, const GameObject* object) {
    for (const GameObject* at = object->Parent(); at; at = at->Parent()) {
        if (at == maybeAncestor) return true;
    }
    return false;
}

float Cost(Vector3 from, Vector3 to) { return Vector3::SqrDistance(from, to) + std::fabs(from.y - to.y) * FloorPenalty; }

} // namespace

std::optional<BotMode> BotModeNamed(std::string_view name) {
    if (name == "careful") return BotMode::Careful;
    if (name == "reckless") return BotMode::Reckless;
    if (name == "idle") return BotMode::Idle;
    return std::nullopt;
}

Bot::Bot(BotMode botMode, ReviveChoice revive, ScriptedInput& scripted, const NavMesh& mesh, PhysicsWorld& world)
    : mode(botMode), reviveChoice(revive), input(scripted), navMesh(mesh), physics(world), walker(scripted, mesh), pumpkinHunt(mesh) {}

FirstPersonController* Bot::Player() {
    if (!player) player = Handle<FirstPersonController>(PlayerManager::Instance()->playerHandler());
    return player.Get();
}

Vector3 Bot::Eye() const {
    const GameObject* view = camera.Get();
    return view ? view->transform().Position() : Vector3{};
}

void Bot::Begin(std::vector<Vector3> placesToLook) {
    waypoints = std::move(placesToLook);
    visited.assign(waypoints.size(), false);
    camera = Handle<GameObject>(PlayerManager::Instance()->PlayerCamera());
    // The dog's noticing volume round a piece of meat is no more to be seen than air.
    sightLayers = Layers::Everything & ~Layers::Mask({"LocalPlayer", "MeatTrigger"});
    wallLayers = Layers::Mask({"Default"});
    exitDoor = Handle<GameObject>(GameObject::Find("ExitDoor"));
    for (GameObject* each : GameObject::FindGameObjectsWithTag("Enemy")) {
        if (each->activeInHierarchy()) monsters.emplace_back(each);
    }
    if (!monsters.empty()) monster = monsters.front();
    others.reserve(monsters.size());
    scratch.reserve(64);
    std::vector<Furniture*> pieces;
    camera->scene().FindObjectsOfType(pieces);
    for (Furniture* piece : pieces) closedFurniture.emplace_back(&piece->gameObject());
    std::vector<Wardrobe*> wardrobes;
    camera->scene().FindObjectsOfType(wardrobes);
    for (Wardrobe* wardrobe : wardrobes) closedFurniture.emplace_back(&wardrobe->gameObject());
    // What a player notices: the counter, the roar, the chase, being caught, getting away.
    Messenger::AddObserver(MessageIds::BagsStatusText, [this](std::string_view text) {
        report.canEscape = text == Localization::Get("FindTheExitAndEscape");
    });
    Messenger::AddObserver(MessageIds::ActivateEnemy, [this] { awake = true; });
    Messenger::AddObserver(MessageIds::EnemyChasingChanged, [this](bool on) {
        chasing = on;
        if (on) sinceChase = 0;
        if (Log::IsTraced("bot")) {
            const Vector3 at = monster ? monster->transform().Position() : Vector3{};
            char line[120];
            std::snprintf(line, sizeof line, "t=%.1f chase %s, monster at (%.1f %.1f %.1f)", Time::time(), on ? "on" : "off", at.x, at.y, at.z);
            Log::Trace("bot", line);
        }
        report.chased = report.chased || on;
    });
    Messenger::AddObserver(MessageIds::PlayerCaught, [this] {
        ++report.caughtCount;
        Log::Trace("bot", "caught at t=" + std::to_string(Time::time()));
        caught = true;
        reviveWait = 0;
    });
    Messenger::AddObserver(MessageIds::PlayerRevived, [this] {
        ++report.revived;
        caught = false;
        sinceChase = 1e9f;
    });
    Messenger::AddObserver(MessageIds::PlayerEscaped, [this] { report.escaped = true; });
    portalCaution.Begin(camera->scene());
    meat.Begin(camera->scene());
    Messenger::AddObserver(MessageIds::MeatPickedUp, [this] { ++report.meatPickedUp; });
    Messenger::AddObserver(MessageIds::MeatLeft, [this] { ++report.meatThrown; });
    Messenger::AddObserver(MessageIds::MeatReachedDog, [this] { ++report.dogMeals; });
    // The pumpkin caught runs off to sit elsewhere, tappable again: its taps start anew.
    pumpkinHunt.Begin(camera->scene());
    Messenger::AddObserver(MessageIds::PumpkinPickedUp, [this] {
        ++report.pumpkinsPickedUp;
        if (goal != Goal::Pickup || !target) return;
        const auto caught = [this](const Handle<GameObject>& h) { return h == target; };
        std::erase_if(unreachable, caught);
        std::erase_if(tapCounts, [&](const auto& entry) { return caught(entry.first); });
        sinceChoice = 1;
    });
    Messenger::AddObserver(MessageIds::EnemyVisionChanged, [this](bool on) {
        if (on) ++report.eyesUsed;
    });
}

bool Bot::CanSee(const GameObject& object, float range) const {
    if (!object.activeInHierarchy()) return false;
    const Vector3 eye = Eye();
    const Vector3 to = AimPoint(object) - eye;
    const float distance = to.Magnitude();
    if (distance > range || distance < 1e-3f) return false;
    const Vector3 forward = camera->transform().Forward();
    const Vector3 flatTo = Vector3{to.x, 0, to.z}.Normalized(), flatForward = Vector3{forward.x, 0, forward.z}.Normalized();
    if (Vector3::Dot(flatTo, flatForward) < std::cos(ViewHalfAngle * Mathf::Deg2Rad)) return false;
    // In view if the first solid thing along the line is the object itself (or nothing before it).
    const auto hit = physics.Raycast(eye, to / distance, distance, sightLayers, QueryTriggers::Collide);
    if (!hit || hit->gameObject == &object) return true;
    // An open piece of furniture does not hide what it holds; a shut one does.
    const GameObject* blocker = hit->gameObject;
    const GameObject* piece = blocker && IsAncestorOf(blocker, &object) ? blocker : blocker ? blocker->Parent() : nullptr;
    if (piece && IsAncestorOf(piece, &object)) {
        return std::none_of(closedFurniture.begin(), closedFurniture.end(),
                            [piece](const Handle<GameObject>& leaf) { return leaf && leaf->Parent() == piece; });
    }
    return hit->distance > distance - 0.35f;
}

// How far a monster at `at` sounds from `here`: through a floor the steps are muffled, so a
// storey counts as a few metres more.
float Bot::HeardDistance(Vector3 at, Vector3 here) { return Vector3::Distance(at, here) + std::fabs(at.y - here.y) * 1.5f; }

bool Bot::HearsMonster(Vector3 here) const {
    const GameObject* it = monster.Get();
    if (!awake || !it || !it->activeInHierarchy()) return false;
    return HeardDistance(it->transform().Position(), here) < HearingRange;
}

void Bot::MindNearestMonster(Vector3 here) {
    GameObject* nearest = nullptr;
    float best = 0;
    for (const Handle<GameObject>& each : monsters) {
        GameObject* it = each.Get();
        if (!it || !it->activeInHierarchy()) continue;
        const float distance = HeardDistance(it->transform().Position(), here);
        if (!nearest || distance < best) {
            nearest = it;
            best = distance;
        }
    }
    if (nearest) monster = Handle<GameObject>(nearest);
    // The others it hears or sees are minded too: no way past them, no corner in their view.
    others.clear();
    if (!awake) return;
    for (const Handle<GameObject>& each : monsters) {
        GameObject* it = each.Get();
        if (!it || it == nearest || !it->activeInHierarchy()) continue;
        const Vector3 at = it->transform().Position();
        if (HeardDistance(at, here) < HearingRange || CanSee(*it, SightRange)) others.push_back(at);
    }
}

bool Bot::NearOthers(Vector3 point, float within) const {
    return std::any_of(others.begin(), others.end(), [&](Vector3 at) { return Vector3::Distance(point, at) < within; });
}

void Bot::LookRound() {
    if (!camera) return;
    const PhysicsQueryBatch glances(physics); // a ray for each thing in view, nothing moved between them
    Scene& scene = camera->scene();
    for (const char* tag : {"MoneyBag", "eyes", "Meat"}) {
        scratch.clear();
        scene.FindGameObjectsWithTag(tag, scratch);
        for (GameObject* object : scratch) {
            const auto same = [&](const Handle<GameObject>& h) { return h == object; };
            if (std::any_of(seenPickups.begin(), seenPickups.end(), same) || std::any_of(unreachable.begin(), unreachable.end(), same)) {
                continue;
            }
            if (CanSee(*object, SightRange)) seenPickups.emplace_back(object);
        }
    }
    // Cupboards, drawers and the like may hold a bag: each is worth opening once.
    for (const Handle<GameObject>& piece : closedFurniture) {
        if (!piece || std::any_of(seenPickups.begin(), seenPickups.end(), [&](const Handle<GameObject>& h) { return h == piece; })) continue;
        if (CanSee(*piece, SightRange)) seenPickups.push_back(piece);
    }
    std::erase_if(seenPickups, [](const Handle<GameObject>& h) { return !h || !h->activeInHierarchy(); });
}

void Bot::SetGoal(Goal kind, Vector3 point, GameObject* object) {
    const bool same = goal == kind && Vector3::SqrDistance(point, goalPoint) < 0.01f;
    if (!same && Log::IsTraced("bot")) {
        static constexpr const char* names[] = {"explore", "pickup", "exit", "flee", "monster", "wait"};
        char line[160];
        const Vector3 here = Player()->transform().Position();
        std::snprintf(line, sizeof line, "t=%.1f at (%.1f %.1f %.1f) %s to (%.1f %.1f %.1f)%s", Time::time(), here.x, here.y, here.z,
                      names[static_cast<int>(kind)], point.x, point.y, point.z, awake ? " monster awake" : "");
        Log::Trace("bot", line);
    }
    goal = kind;
    goalPoint = point;
    target = Handle<GameObject>(object);
    if (!same) walker.SetTarget(point);
}

// Nearest approach to a point along a planned route.
Bot::Route Bot::Plan(Vector3 from, Vector3 to, Vector3 danger) {
    Route planned;
    if (!navMesh.CalculatePath(from, to, route) || route.corners.empty()) return planned;
    planned.found = true;
    Vector3 a = from;
    for (const Vector3& b : route.corners) {
        const Vector3 ab = b - a;
        const float length = ab.SqrMagnitude();
        const auto approach = [&](Vector3 at) {
            const float t = length > 1e-6f ? std::clamp(Vector3::Dot(at - a, ab) / length, 0.0f, 1.0f) : 0.0f;
            planned.clearance = std::min(planned.clearance, Vector3::Distance(a + ab * t, at));
        };
        approach(danger);
        for (const Vector3& at : others) approach(at);
        planned.length += std::sqrt(length);
        a = b;
    }
    return planned;
}

float Bot::Clearance(Vector3 from, Vector3 to, Vector3 danger) {
    const Route planned = Plan(from, to, danger);
    return planned.found ? planned.clearance : -1;
}

// Away from the monster: of the places nearer to the bot than to it, the farthest from it
// whose way there does not pass it.
bool Bot::ChooseFlight(Vector3 here) {
    const GameObject* it = monster.Get();
    if (!it || meat.DogEating()) return false; // a dog at its meal chases nobody
    const Vector3 danger = it->transform().Position();
    // Heard through the walls it is only avoided; near, or after a chase, the bot runs.
    const bool fleeing = sinceChase < CalmAfterChase || (HearsMonster(here) && Vector3::Distance(danger, here) < FleeWithin);
    if (!fleeing) return false;
    // Running already: keep to the way chosen for a while, or it dithers between two.
    if (goal == Goal::Flee && !walker.Arrived() && sinceFleeChoice < 3) return true;
    sinceFleeChoice = 0;
    // Out of its sight first: a chase ends when it loses the bot.
    if (const auto hide = HidingPlace(here, danger)) {
        SetGoal(Goal::Flee, *hide);
        return true;
    }
    // No corner near: as far from it as the ways that do not pass it lead.
    candidates.clear();
    for (size_t i = 0; i < waypoints.size(); ++i) {
        float fromDanger = Vector3::Distance(waypoints[i], danger);
        for (const Vector3& at : others) fromDanger = std::min(fromDanger, Vector3::Distance(waypoints[i], at));
        const float fromHere = Vector3::Distance(waypoints[i], here);
        if (fromHere < 3) continue;
        // Places nearer to it than to the bot come last: cornered, it takes the least bad.
        const float penalty = fromDanger < fromHere + 2 ? 1000.0f : 0.0f;
        candidates.emplace_back(fromDanger - 0.5f * fromHere - penalty, i);
    }
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    constexpr size_t Tried = 8;
    const Vector3* best = nullptr;
    float bestClearance = -1;
    for (size_t k = 0; k < std::min(candidates.size(), Tried); ++k) {
        const Vector3& place = waypoints[candidates[k].second];
        const float clearance = Clearance(here, place, danger);
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = &place;
        }
        if (clearance > KeepAway * 0.5f) break;
    }
    if (!best) return false;
    SetGoal(Goal::Flee, *best);
    return true;
}

// Of the places ranked in `candidates` (nearest as the crow flies first), the one with the
// shortest walk among the first few, leaving out ways that pass the monster it hears.
std::optional<size_t> Bot::FirstSafe(Vector3 here, const std::function<Vector3(size_t)>& placeOf) {
    std::sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    constexpr size_t Tried = 4;
    const GameObject* it = monster.Get();
    const bool heard = HearsMonster(here) || !others.empty();
    const Vector3 danger = it ? it->transform().Position() : Vector3{0, -1e4f, 0};
    std::optional<size_t> best;
    float bestLength = 1e9f;
    for (size_t k = 0; k < std::min(candidates.size(), Tried); ++k) {
        const Route planned = Plan(here, placeOf(candidates[k].second), danger);
        if (!planned.found || (heard && planned.clearance < SafeRoute)) continue;
        if (planned.length < bestLength) {
            bestLength = planned.length;
            best = candidates[k].second;
        }
    }
    return best;
}

bool Bot::ChoosePickup(Vector3 here) {
    const GameObject* it = awake ? monster.Get() : nullptr;
    candidates.clear();
    for (size_t i = 0; i < seenPickups.size(); ++i) {
        const Vector3 at = seenPickups[i]->transform().Position();
        if ((it && Vector3::Distance(at, it->transform().Position()) < KeepAway) || NearOthers(at, KeepAway)) continue;
        candidates.emplace_back(Cost(at, here), i);
    }
    const auto chosen = FirstSafe(here, [this](size_t i) { return seenPickups[i]->transform().Position(); });
    if (!chosen) return false;
    GameObject* pickup = seenPickups[*chosen].Get();
    SetGoal(Goal::Pickup, pickup->transform().Position(), pickup);
    return true;
}

void Bot::ChooseRoom(Vector3 here) {
    const GameObject* it = awake ? monster.Get() : nullptr;
    // On the way to a room: keep going there unless the monster has come near it or the way.
    if (goal == Goal::Explore && !walker.Arrived() &&
        (!it || Vector3::Distance(goalPoint, it->transform().Position()) >= KeepAway) && !NearOthers(goalPoint, KeepAway) &&
        (!HearsMonster(here) || Clearance(here, goalPoint, it->transform().Position()) >= SafeRoute)) {
        for (size_t i = 0; i < waypoints.size(); ++i) {
            if (!visited[i] && Vector3::SqrDistance(waypoints[i], goalPoint) < 0.01f) return;
        }
    }
    candidates.clear();
    bool anyUnvisited = false;
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (visited[i]) continue;
        anyUnvisited = true;
        if ((it && Vector3::Distance(waypoints[i], it->transform().Position()) < KeepAway) || NearOthers(waypoints[i], KeepAway)) continue;
        candidates.emplace_back(Cost(waypoints[i], here), i);
    }
    if (!anyUnvisited) {
        std::fill(visited.begin(), visited.end(), false); // seen it all: look again
        return;
    }
    const auto chosen = FirstSafe(here, [this](size_t i) { return waypoints[i]; });
    if (!chosen) {
        // Every way leads past it: out of its sight until it walks on.
        if (it) SetGoal(Goal::Wait, HidingPlace(here, it->transform().Position()).value_or(here));
        return;
    }
    SetGoal(Goal::Explore, waypoints[*chosen]);
}

// The nearest place the monster (and any other it minds) cannot see from where it walks,
// reached without passing it.
std::optional<Vector3> Bot::HidingPlace(Vector3 here, Vector3 danger) {
    const PhysicsQueryBatch sightLines(physics);
    const auto hiddenFrom = [&](Vector3 place, Vector3 at) {
        const Vector3 eyes = at + Vector3{0, 1.7f, 0};
        const Vector3 to = place + Vector3{0, 1.2f, 0} - eyes;
        const float length = to.Magnitude();
        return length >= KeepAway * 0.5f && physics.Raycast(eyes, to / length, length, wallLayers, QueryTriggers::Ignore);
    };
    const Vector3* best = nullptr;
    float bestDistance = 1e9f;
    for (const Vector3& place : waypoints) {
        const float distance = Vector3::Distance(place, here);
        if (distance >= bestDistance || std::fabs(place.y - here.y) > 1.0f) continue;
        if (!hiddenFrom(place, danger) || !std::all_of(others.begin(), others.end(), [&](Vector3 at) { return hiddenFrom(place, at); })) continue;
        if (distance > 0.5f && Clearance(here, place, danger) < 3) continue;
        bestDistance = distance;
        best = &place;
    }
    if (!best) return std::nullopt;
    return *best;
}

void Bot::Choose() {
    FirstPersonController* body = Player();
    if (!body) return;
    const Vector3 here = body->transform().Position();
    if (mode == BotMode::Reckless) {
        const GameObject* it = monster.Get();
        if (awake && it) {
            SetGoal(Goal::Monster, it->transform().Position());
            return;
        }
        if (ChoosePickup(here)) return; // waking it takes three bags
        ChooseRoom(here);
        return;
    }
    if (ChooseFlight(here)) return;
    // A ghost at a portal: out of sight of the portals until it walks on.
    if (const auto portal = portalCaution.PortalToShun(Eye(), physics, Time::time())) {
        if (const auto hide = HidingPlace(here, *portal)) {
            SetGoal(Goal::Flee, *hide);
            return;
        }
    }
    if (report.canEscape && exitDoor) {
        // The way out passing the monster: wait where it is out of earshot until it walks on.
        const Vector3 exit = exitDoor->transform().Position();
        const GameObject* it = monster.Get();
        if (HearsMonster(here) && !meat.DogEating() && Clearance(here, exit, it->transform().Position()) < KeepAway * 0.4f) {
            SetGoal(Goal::Wait, HidingPlace(here, it->transform().Position()).value_or(here));
            return;
        }
        SetGoal(Goal::Exit, exit, exitDoor.Get());
        return;
    }
    // The pumpkin, sitting within reach or waiting near, comes before any bag: it raises the run's coins.
    GameObject* pumpkin = pumpkinHunt.Worth(here, [this](const GameObject& it) { return CanSee(it, SightRange); },
                                            awake ? monster.Get() : nullptr, KeepAway);
    if (pumpkin && std::none_of(unreachable.begin(), unreachable.end(), [&](const Handle<GameObject>& h) { return h == pumpkin; })) {
        SetGoal(Goal::Pickup, pumpkin->transform().Position(), pumpkin);
        return;
    }
    if (ChoosePickup(here)) return;
    ChooseRoom(here);
}

void Bot::TurnTowards(Vector3 point) {
    FirstPersonController* body = Player();
    if (!body || !camera) return;
    const Vector3 to = point - Eye();
    const float yaw = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
    const float pitch = -std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)) * Mathf::Rad2Deg;
    const float yawError = Mathf::DeltaAngle(body->transform().EulerAngles().y, yaw);
    const float pitchError = Mathf::DeltaAngle(camera->transform().LocalEulerAngles().x, pitch);
    const float h = body->look.horizontalSensitivity * body->look.sensitivityScale;
    const float v = body->look.verticalSensitivity * body->look.sensitivityScale;
    if (h > 0 && v > 0) input.MoveMouse({std::clamp(yawError, -15.0f, 15.0f) / h, -std::clamp(pitchError, -15.0f, 15.0f) / v});
}

void Bot::Tap(GameObject& object) {
    TurnTowards(AimPoint(object));
    if (tapCooldown > 0) return;
    // A tap in the middle of the screen, where the view now points.
    input.TapTouch(0, {ScreenWidth / 2, ScreenHeight / 2});
    tapCooldown = 0.4f;
    const auto same = [&](const Handle<GameObject>& h) { return h.Get() == &object; };
    // Taps that never take (something else under the cross): after a few, leave it be.
    auto count = std::find_if(tapCounts.begin(), tapCounts.end(), [&](const auto& entry) { return entry.first.Get() == &object; });
    if (count == tapCounts.end()) count = tapCounts.insert(tapCounts.end(), {Handle<GameObject>(&object), 0});
    if (++count->second > MostTaps) {
        unreachable.emplace_back(&object);
        std::erase_if(seenPickups, same);
        sinceChoice = 1;
        return;
    }
    if (std::any_of(closedFurniture.begin(), closedFurniture.end(), same)) {
        // Opened (a second tap would shut it again): now look inside.
        std::erase_if(closedFurniture, same);
        openedFurniture.emplace_back(&object);
        std::erase_if(seenPickups, same);
        sinceChoice = 1; // choose again next frame
    }
}

// Pressed against something it cannot get round: forget this pickup, or count the place as seen.
void Bot::GiveUpOnGoal() {
    if (goal == Goal::Pickup && target) {
        unreachable.push_back(target);
        std::erase_if(seenPickups, [&](const Handle<GameObject>& h) { return h == target; });
    }
    if (goal == Goal::Explore) {
        for (size_t i = 0; i < waypoints.size(); ++i) {
            if (Vector3::SqrDistance(waypoints[i], goalPoint) < 0.01f) visited[i] = true;
        }
    }
    goal = Goal::Explore;
    goalPoint = {1e9f, 0, 0};
    Choose();
}

// After a look round, every place in plain view and not too far counts as seen.
void Bot::MarkSeenPlaces(Vector3 from) {
    const Vector3 eye = from + Vector3{0, 1.0f, 0};
    const PhysicsQueryBatch sightLines(physics);
    for (size_t i = 0; i < waypoints.size(); ++i) {
        if (visited[i]) continue;
        const Vector3 to = waypoints[i] + Vector3{0, 1.0f, 0} - eye;
        const float distance = to.Magnitude();
        if (distance > PlaceSeenWithin || std::fabs(to.y) > 1.0f) continue;
        if (distance < 1e-3f || !physics.Raycast(eye, to / distance, distance, wallLayers, QueryTriggers::Ignore)) visited[i] = true;
    }
}

// Walking, a player looks ahead rather than at his feet.
void Bot::LevelView() {
    FirstPersonController* body = Player();
    if (!body || !camera) return;
    const float pitch = Mathf::DeltaAngle(0, camera->transform().LocalEulerAngles().x);
    const float v = body->look.verticalSensitivity * body->look.sensitivityScale;
    if (std::fabs(pitch) > 1 && v > 0) input.MoveMouse({0, std::clamp(pitch, -10.0f, 10.0f) / v});
}

// A HUD widget by name, shown or not, so that a hidden one is looked up only once.
GameObject* Bot::HudWidget(const char* name) const { return camera ? Prefabs::FindInHud(camera->scene(), name) : nullptr; }

// A HUD button by name, looked up once; pressed if it shows and can be.
bool Bot::Press(Handle<Button>& button, const char* name) {
    if (!button) {
        const GameObject* object = HudWidget(name);
        if (object) button = Handle<Button>(object->GetComponent<Button>());
    }
    Button* it = button.Get();
    const bool pressed = it && it->gameObject().activeInHierarchy() && it->interactable && it->Click();
    if (pressed && pressObserver) pressObserver(name);
    return pressed;
}

// The eyes held, as the eye button's count shows them.
int Bot::EyesHeld() {
    if (!eyesCount) {
        const GameObject* label = HudWidget("EyesCount");
        if (label) eyesCount = Handle<Text>(label->GetComponent<Text>());
    }
    const Text* text = eyesCount.Get();
    int held = 0;
    if (text) std::from_chars(text->text.data(), text->text.data() + text->text.size(), held);
    return held;
}

// The sprint's countdown shows while a sprint or its cool-down runs.
bool Bot::SprintCounting() {
    if (!sprintCounter) {
        const GameObject* label = HudWidget("SprintCounter");
        if (label) sprintCounter = Handle<Text>(label->GetComponent<Text>());
    }
    const Text* text = sprintCounter.Get();
    return text && !text->text.empty();
}

void Bot::UseHud() {
    // A window in the way: three eyes for a video are worth it; an offline notice is closed.
    if (Press(moreEyesWatch, "MoreEyesWatchButton") || Press(offlineClose, "InternetRequiredCloseButton")) return;
    // A sprint waits for a chase: the first of a level is free, later ones cost a video,
    // watched while the monster is out of earshot.
    const Vector3 here = Player()->transform().Position();
    const bool calm = sinceChase > CalmAfterChase && !HearsMonster(here);
    if (sprintOfferOpen) {
        // Watching the offer's video: wait for the offer to close.
        sprintOfferOpen = sprintWatch && sprintWatch->gameObject().activeInHierarchy();
        return;
    }
    if (Press(sprintWatch, "SprintWatchButton")) {
        sprintReady = true;
        sprintOfferOpen = true;
        Log::Trace("bot", "a video for a sprint");
        return;
    }
    if (!SprintCounting()) {
        if (chasing && sprintReady && Press(sprintButton, "SprintButton")) {
            sprintReady = false;
            Log::Trace("bot", "sprint");
        } else if (!sprintReady && calm) {
            Press(sprintButton, "SprintButton"); // opens the offer
        }
    }
    // Now and then, with the monster out of earshot, a look through its eyes shows where it walks.
    sinceEyeUse += Time::deltaTime();
    if (awake && sinceEyeUse > EyeEvery && EyesHeld() > 0 && calm) {
        if (Press(eyeButton, "EyeButton")) sinceEyeUse = 0;
    }
}

void Bot::HandleRevive() {
    if (reviveWait < 0) return;
    reviveWait += Time::unscaledDeltaTime();
    if (reviveWait < 3.5f) return; // the offer shows after the catch scene
    Handle<Button>& choice = reviveChoice == ReviveChoice::Watch ? reviveWatch : reviveCancel;
    if (!Press(choice, reviveChoice == ReviveChoice::Watch ? "ReviveWatchButton" : "ReviveCancelButton")) return;
    ++report.reviveOffered;
    reviveWait = -1;
}

void Bot::Step(float deltaTime) {
    input.SetLeftStick({0, 0});
    if (mode == BotMode::Idle) return;
    FirstPersonController* body = Player();
    if (!body || !camera) return;
    tapCooldown -= deltaTime;
    sinceChase += deltaTime;
    sinceFleeChoice += deltaTime;
    HandleRevive();
    if (caught) return;
    if (mode == BotMode::Careful) UseHud();
    if (mode == BotMode::Careful && monster && awake) {
        const MeatTactics::Situation now{chasing, goal == Goal::Wait && walker.Arrived(), CanSee(*monster, SightRange), Eye(),
                                         camera->transform().Forward(), monster->transform().Position()};
        meat.Step(deltaTime, now, [this](Vector3 at) { TurnTowards(at); });
    }

    sinceLook += deltaTime;
    if (sinceLook >= LookEvery) {
        sinceLook = 0;
        LookRound();
        // Walking right through a place counts as having been there.
        const Vector3 at = body->transform().Position();
        if (monsters.size() > 1) MindNearestMonster(at);
        const GameObject* it = monster.Get();
        const bool perceived = it && (HearsMonster(at) || CanSee(*it, SightRange));
        portalCaution.Notice(perceived ? std::optional<Vector3>(it->transform().Position()) : std::nullopt, Time::time());
        meat.Notice(it, perceived);
        for (size_t i = 0; i < waypoints.size(); ++i) {
            if (!visited[i] && Vector3::SqrDistance(waypoints[i], at) < PassedWithin * PassedWithin) visited[i] = true;
        }
    }
    sinceChoice += deltaTime;
    if (sinceChoice >= 0.5f || walker.Arrived()) {
        sinceChoice = 0;
        Choose();
    }

    const Vector3 here = body->transform().Position();
    if ((goal == Goal::Pickup || goal == Goal::Exit) && target && Vector3::Distance(Eye(), AimPoint(*target)) < Reach) {
        Tap(*target);
        // Tapping on and on to no end: something is in the way.
        if ((sinceTapping += deltaTime) > 3) {
            sinceTapping = 0;
            GiveUpOnGoal();
        }
        return;
    }
    sinceTapping = 0;
    // Hemmed in for long (an opened cupboard door can close a corner off): shut what the
    // bot opened nearby.
    sinceHeadway += deltaTime;
    if (Vector3::SqrDistance(here, headwayFrom) > 1.0f) {
        headwayFrom = here;
        sinceHeadway = 0;
    } else if (sinceHeadway > HemmedInSeconds && goal != Goal::Wait) {
        sinceHeadway = 0;
        for (const Handle<GameObject>& leaf : openedFurniture) {
            if (leaf && Vector3::Distance(AimPoint(*leaf), here) < 2.5f) {
                Log::Trace("bot", "hemmed in: shutting what it opened");
                SetGoal(Goal::Pickup, AimPoint(*leaf), leaf.Get());
                return;
            }
        }
    }
    sinceProgress += deltaTime;
    if (Vector3::SqrDistance(here, progressFrom) > 0.25f) {
        progressFrom = here;
        sinceProgress = 0;
    } else if (sinceProgress > 3 && (goal == Goal::Pickup || goal == Goal::Explore)) {
        sinceProgress = 0;
        GiveUpOnGoal();
    }
    if (spinLeft > 0) {
        // Looking round the room just reached: a full turn, glancing all the while.
        const float turn = std::min(spinLeft, SpinPerFrame);
        spinLeft -= turn;
        const float h = body->look.horizontalSensitivity * body->look.sensitivityScale;
        if (h > 0) input.MoveMouse({turn / h, 0});
        LookRound();
        if (spinLeft <= 0) {
            MarkSeenPlaces(here);
            Choose();
        }
        return;
    }
    LevelView();
    if (goal == Goal::Wait) {
        if (!walker.Arrived()) walker.Step(*body, deltaTime);
        return;
    }
    if (goal == Goal::Explore && walker.Arrived()) {
        for (size_t i = 0; i < waypoints.size(); ++i) {
            if (Vector3::SqrDistance(waypoints[i], goalPoint) < 0.01f) visited[i] = true;
        }
        spinLeft = 360;
        progressFrom = here;
        sinceProgress = 0;
        return;
    }
    walker.Step(*body, deltaTime);
}

} // namespace ng
