#pragma once
// A player for the simulator. It has only what a person at the screen has: the input
// service to walk, look and tap; its eyes (rays from the camera to what is in view); its
// ears (the monster's steps and breath carry a few rooms far); the HUD's texts and
// buttons; and the messages of the game as a player would notice them (the counter
// changing, the chase music, being caught). It plans its walks on the navigation mesh,
// as a player who knows the house would.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"
#include "bot/MeatTactics.h"
#include "bot/PathWalker.h"
#include "bot/PortalCaution.h"
#include "bot/PumpkinHunt.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace ng {

class FirstPersonController;
class GameObject;
class PhysicsWorld;
class Button;
class Text;

enum class BotMode { Careful, Reckless, Idle };
enum class ReviveChoice { Watch, Cancel };

// "careful", "reckless" or "idle"; nothing for any other name.
std::optional<BotMode> BotModeNamed(std::string_view name);

struct BotReport {
    int eyesUsed = 0;
    int caughtCount = 0;
    int reviveOffered = 0;
    int revived = 0;
    bool chased = false;
    bool escaped = false;
    bool canEscape = false; // the counter said to find the exit
    int pumpkinsPickedUp = 0; // Halloween: the running pumpkin caught
    int meatPickedUp = 0;     // the dog's meat: pieces taken, thrown, and eaten by the dog
    int meatThrown = 0;
    int dogMeals = 0;
};

class Bot {
public:
    Bot(BotMode mode, ReviveChoice revive, ScriptedInput& input, const NavMesh& navMesh, PhysicsWorld& physics);

    // Starts listening and sets the places worth a look (room by room, on the mesh).
    void Begin(std::vector<Vector3> placesToLook);
    // One frame of playing, before the engine steps.
    void Step(float deltaTime);
    const BotReport& Report() const { return report; }
    // Told the name of every HUD button the bot pressed (clicks that go round the input,
    // which a run's recorder keeps beside it).
    using PressObserver = std::function<void(const char* name)>;
    void SetPressObserver(PressObserver observer) {
        meat.SetPressObserver(observer);
        pressObserver = std::move(observer);
    }

private:
    enum class Goal { Explore, Pickup, Exit, Flee, Monster, Wait };

    FirstPersonController* Player();
    Vector3 Eye() const;
    void LookRound();
    bool CanSee(const GameObject& object, float range) const;
    static float HeardDistance(Vector3 at, Vector3 here);
    bool HearsMonster(Vector3 here) const;
    // Minds the nearest monster, a storey counting as a few metres more, and notes where
    // the others it hears or sees stand.
    void MindNearestMonster(Vector3 here);
    bool NearOthers(Vector3 point, float within) const;
    void Choose();
    bool ChooseFlight(Vector3 here);
    struct Route {
        bool found = false;
        float length = 0;       // metres walked
        float clearance = 1e9f; // nearest approach to the danger
    };
    Route Plan(Vector3 from, Vector3 to, Vector3 danger);
    float Clearance(Vector3 from, Vector3 to, Vector3 danger);
    std::optional<Vector3> HidingPlace(Vector3 here, Vector3 danger);
    bool ChoosePickup(Vector3 here);
    std::optional<size_t> FirstSafe(Vector3 here, const std::function<Vector3(size_t)>& placeOf);
    void ChooseRoom(Vector3 here);
    void SetGoal(Goal kind, Vector3 point, GameObject* object = nullptr);
    void Tap(GameObject& target);
    void TurnTowards(Vector3 point);
    void LevelView();
    void GiveUpOnGoal();
    void MarkSeenPlaces(Vector3 from);
    void UseHud();
    int EyesHeld();
    bool SprintCounting();
    void HandleRevive();
    GameObject* HudWidget(const char* name) const;
    bool Press(Handle<Button>& button, const char* name);

    BotMode mode;
    ReviveChoice reviveChoice;
    ScriptedInput& input;
    const NavMesh& navMesh;
    PhysicsWorld& physics;
    PathWalker walker;
    PortalCaution portalCaution;
    MeatTactics meat;
    PumpkinHunt pumpkinHunt;
    BotReport report;

    Handle<FirstPersonController> player;
    Handle<GameObject> camera;
    Handle<GameObject> monster;                // the one it minds now: the nearest of them
    std::vector<Handle<GameObject>> monsters;  // every monster of the level (two with Double)
    std::vector<Vector3> others;               // where the other monsters it perceives stand
    Handle<GameObject> exitDoor;
    uint32_t sightLayers = 0; // what hides a thing from its eyes
    uint32_t wallLayers = 0;  // the walls alone
    Handle<Button> eyeButton, sprintButton, sprintWatch, reviveWatch, reviveCancel, moreEyesWatch, offlineClose;
    Handle<Text> eyesCount, sprintCounter;
    std::vector<Handle<GameObject>> seenPickups; // bags and eyes spotted and not yet taken
    std::vector<Handle<GameObject>> unreachable; // pickups it could not get to
    std::vector<Handle<GameObject>> closedFurniture; // pieces not yet opened
    std::vector<Handle<GameObject>> openedFurniture; // pieces it opened
    std::vector<std::pair<Handle<GameObject>, int>> tapCounts; // taps given to each thing
    std::vector<GameObject*> scratch;            // reused by every look round
    std::vector<Vector3> waypoints;              // places worth a look, room by room
    std::vector<std::pair<float, size_t>> candidates; // places to run to, best first
    NavMeshPath route;                           // reused by every route weighed
    std::vector<bool> visited;
    Handle<GameObject> target;
    Goal goal = Goal::Explore;
    Vector3 goalPoint;
    Vector3 progressFrom;   // where it stood when it last made headway
    float sinceProgress = 0;
    float sinceTapping = 0; // seconds spent tapping the present target
    Vector3 headwayFrom;    // where it stood when it last got a metre further
    float sinceHeadway = 0;
    float spinLeft = 0;     // degrees still to turn while looking round a room
    float sinceLook = 0;
    float sinceChoice = 0;
    float tapCooldown = 0;
    float sinceChase = 1e9f;   // seconds since the chase music last played
    float sinceEyeUse = 0;
    float sinceFleeChoice = 0;
    float reviveWait = -1;
    bool awake = false;        // the monster's roar was heard
    bool chasing = false;
    bool caught = false;
    bool sprintReady = true;   // a sprint waits for the next press
    bool sprintOfferOpen = false;
    PressObserver pressObserver;
};

} // namespace ng
