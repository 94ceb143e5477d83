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
    static constexpr float SightDistance = 18.0f;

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

    Camera* EnemyCamera() const { return enemyCamera; }
    // The player rig and heart; null once the player is gone.
    Transform* playerT() const;
    Transform* playerHeart() const;

    // Puts the player's view back after a revive; brains put the monster back first.
    virtual void Revive();
    // Stops the monster for good when the player escapes.
    virtual void PlayerWin();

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

private:
    void Activate();
    Routine IncreasePatrolSpeed(float step);
    Routine DelayedActivation();

    ObserverHandle activateObserver;
    Light* cameraLight = nullptr;
    int localPlayerLayer = -1;
    bool faceFirstFrame = false;
};

} // namespace ng
