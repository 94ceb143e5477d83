#pragma once
// What every monster brain shares: the wiring to the player, waking up once per level,
// the run's speeds, the line of sight to the player's heart, door and cloak reports, the
// close-up on the monster's face when the player is caught, and the part of a revive
// that gives the player his view back. A brain adds the state machine on top.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/RaycastHit.h"
#include "game/monsters/SightLine.h"

#include <optional>
#include <string>
#include <vector>

namespace ng {

class Animator;
class Camera;
class FirstPersonController;
class Light;
class NavMeshAgent;

class EnemyParent : public Component {
public:
    static constexpr float SightDistance = SightLine::Distance;

    // Set by the prefab.
    Transform* raycastOrigin = nullptr;     // the monster's eyes
    uint32_t playerRaycastLayers = Layers::Everything;
    NavMeshAgent* agent = nullptr;
    Camera* enemyCamera = nullptr;          // what the player sees through the monster's eyes
    std::string replacementShader;
    Animator* anim = nullptr;
    Transform* monsterFaceZoomPoint = nullptr;
    Camera* monsterOverlayCamera = nullptr;
    float targetReachedDistance = 0.5f;

    // Run time.
    Handle<GameObject> player;
    Handle<GameObject> playerCamera;
    Handle<Camera> playerCameraComponent;
    Handle<GameObject> playerHeartObject;
    Transform* target = nullptr;
    bool isActive = false;
    bool isPlayerDead = false;
    bool isPlayerCloaked = false;
    bool isDoorDetected = false;
    RoutineHandle mainLoop;
    RoutineHandle followMonsterFaceRoutine;
    std::vector<GameObject*> startingPositions;
    float patrolSpeed = 0;
    float chaseSpeed = 0;
    float initialValuePlayerCameraFoV = 60;
    std::optional<RaycastHit> hit;
    Vector3 dirVector;
    Handle<GameObject> ch; // the visible player character ("player"), which can die
    double nextCharacterLookup = 0; // game time of the next search for it

    Camera* EnemyCamera() const { return enemyCamera; }
    // The player rig and heart; null once the player is gone.
    Transform* playerT() const;
    Transform* playerHeart() const;

    // Puts the player's view back after a revive; brains put the monster back first.
    virtual void Revive();
    // Stops the monster for good when the player escapes.
    virtual void PlayerWin();
    // The player camera's field of view (the close-up's tween calls it).
    void UpdateFieldOfView(float f);

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    virtual void SetInitialState() {}
    virtual Routine MainLoop();
    virtual Routine FollowMonsterFace();

    bool RaycastPlayer();
    bool RaycastPlayer(Vector3 origin);
    void StartFollowMonsterFace();
    Routine WaitForPath();
    void Cloak(bool isCloaked) { isPlayerCloaked = isCloaked; }

    // Turns the player's view toward a point by a fraction of the way (the close-ups).
    void TurnPlayerCameraTowards(Vector3 point, float factor);
    void CopyPlayerCameraToOverlay();
    FirstPersonController* PlayerController() const;

    // Takes the door report, if one came since the last look.
    bool ConsumeDoor();
    // One look of a chase, in the order every brain takes them: a door report ends the
    // chase, the heart within `catchSquared` of the eyes is a catch, the player in sight
    // moves the agent's destination on to `destination`, else he is lost.
    enum class ChaseLook { Door, Catch, Seen, Lost };
    ChaseLook LookDuringChase(float catchSquared, const Transform* destination);
    // The player's heart nearer the eyes than the root of `squaredDistance` (the catch).
    bool HeartWithin(float squaredDistance) const;
    // The visible character's "die" flag, when there is a character.
    void SetCharacterDead(bool dead);
    // The steps every catch shares. CatchPlayer: the player is dead, PlayerCaught and
    // InputDisabled go out and the state machine stops. FaceCaughtPlayer: the player's
    // view is taken over, the monster turns to him and its agent is switched off.
    // ZoomOnFace: the view narrows to `fieldOfView` in half a second and the close-up starts.
    void CatchPlayer();
    void FaceCaughtPlayer();
    void ZoomOnFace(float fieldOfView);
    // Starts the state machine again, stopping the one that runs (only one may drive).
    void RestartMainLoop();
    // After a revive: a catch still playing stops (it must not fade the screen out later),
    // and the agent comes back on, standing at `place` when there is one.
    void PutBackAfterCatch(const GameObject* place);

    RoutineHandle attackRoutine; // the catch, which runs beside the state machine it stops

private:
    void Activate();
    Routine IncreasePatrolSpeed(float step);
    Routine DelayedActivation();

    ObserverHandle activateObserver;
    Light* cameraLight = nullptr;
    bool faceFirstFrame = false;
};

} // namespace ng
