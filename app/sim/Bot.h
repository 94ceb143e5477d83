#pragma once
// A player for the simulator. It has only what a person at the screen has: the input
// service to walk, look and tap; its eyes (rays from the camera to what is in view); the
// HUD's texts and buttons; and the messages of the game as a player would notice them
// (the counter changing, the chase music, being caught). It plans its walks on the
// navigation mesh, as a player who knows the house would.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/messaging/MessageBus.h"
#include "sim/PathWalker.h"

#include <string>
#include <vector>

namespace ng {

class FirstPersonController;
class GameObject;
class PhysicsWorld;

enum class BotMode { Careful, Reckless, Idle };
enum class ReviveChoice { Watch, Cancel };

struct BotReport {
    int bagsTapped = 0;
    int eyesTapped = 0;
    int eyesUsed = 0;
    int caughtCount = 0;
    int reviveOffered = 0;
    int revived = 0;
    bool chased = false;
    bool escaped = false;
    bool canEscape = false; // the counter said to find the exit
};

class Bot {
public:
    Bot(BotMode mode, ReviveChoice revive, ScriptedInput& input, const NavMesh& navMesh, PhysicsWorld& physics);

    // Starts listening and sets the places worth a look (room by room, on the mesh).
    void Begin(std::vector<Vector3> placesToLook);
    // One frame of playing, before the engine steps.
    void Step(float deltaTime);
    const BotReport& Report() const { return report; }

private:
    enum class Goal { Explore, Pickup, Exit, Flee, Monster, Wait };

    FirstPersonController* Player();
    void LookRound();
    bool CanSee(const GameObject& object, float range) const;
    void Choose();
    void Tap(GameObject& target);
    void TurnTowards(Vector3 point);
    void HandleRevive();
    Vector3 FarthestWaypointFrom(Vector3 danger) const;
    GameObject* Monster() const;

    BotMode mode;
    ReviveChoice reviveChoice;
    ScriptedInput& input;
    const NavMesh& navMesh;
    PhysicsWorld& physics;
    PathWalker walker;
    BotReport report;

    Handle<FirstPersonController> player;
    std::vector<Handle<GameObject>> seenPickups; // bags and eyes spotted and not yet taken
    std::vector<Vector3> waypoints;              // places worth a look, room by room
    std::vector<bool> visited;
    Handle<GameObject> target;
    Handle<GameObject> exitDoor;
    Goal goal = Goal::Explore;
    Vector3 goalPoint;
    float sinceLook = 0;
    float sinceChoice = 0;
    float tapCooldown = 0;
    float reviveWait = -1;
    bool chasing = false;
    bool caught = false;
};

} // namespace ng
