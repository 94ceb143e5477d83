#pragma once
// The running pumpkin of Halloween nights. It harms nobody: it waits, spinning, until the
// player comes within two units, then runs to a patrol node on another height than the
// player, sits there to be picked up (RunningPumpkinPickup on the same object), and runs
// off again after every pickup. A run that has not arrived within two seconds stops, and
// the pumpkin waits again for the player before going on to the same node. Its squeaks
// carry on the player's floor or while it sees him. Outside Halloween it switches itself off.

#include "engine/audio/VoiceId.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/messaging/MessageBus.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ng {

class Animator;
class Collider;
class NavMeshAgent;

class RunningPumpkinFSM : public Component {
public:
    enum class State : int32_t { Inactive = 0, Running = 1, WaitingForPlayer = 2, Sitting = 3 };

    static constexpr float WakeDistanceSquared = 4;   // the player this near sends it running
    static constexpr float OtherHeight = 1;           // metres a node must lie above or below the player
    static constexpr float SpinDegreesPerSecond = 180;
    static constexpr float LongestRunSeconds = 2;     // then it stops and waits for the player again
    static constexpr float ArrivedDistance = 1;       // metres of path left that count as there
    static constexpr float SoundCheckSeconds = 1;

    State state = State::Inactive;
    std::vector<GameObject*> nodes; // every "node" of the level
    NavMeshAgent* agent = nullptr;  // the object's own when not set
    Animator* animator = nullptr;   // the object's own when not set; triggers "run", "sit", "wait"
    Collider* pickUpCollider = nullptr; // the object's own collider; on only while it sits
    RoutineHandle mainLoop;
    uint32_t playerRaycastLayers = Layers::Everything;
    Handle<GameObject> playerHeart;
    Transform* raycastOrigin = nullptr; // its eye
    bool pumpkinJustPickedUp = false;
    float runningProbingDelay = 0.1f; // seconds between checks while running
    RoutineHandle soundRoutine;
    std::optional<RaycastHit> hit;
    Vector3 dirVector;

    // Picks a destination and waits for the player.
    void Activate();
    // Sends the agent to a node drawn at random among those more than one unit above or
    // below the player. With none there it returns false (said once in the log) and the
    // pumpkin stays waiting until the player's height offers one.
    bool FindNewTarget();
    // Whether it sees the player's heart from its eye (18 units at most).
    bool RaycastPlayer();

    void Start() override;

private:
    Routine MainLoop();
    Routine WaitForPlayer();
    Routine Run();
    Routine Sit();
    Routine Sound(const char* sound);
    Routine WaitForPath();
    void StartSound(const char* sound);
    void StopSound();
    void SetOnlyTrigger(const char* trigger);
    bool PlayerNear() const;
    void Trace(); // the state, to the log, when it changed and the object is traced

    Handle<GameObject> player;
    ObserverHandle pickedUpObserver;
    VoiceId voice;
    std::vector<GameObject*> drawable; // scratch of the node draw
    bool hasTarget = false;
    bool saidNoTarget = false;
    State traced = State::Inactive;
};

} // namespace ng
