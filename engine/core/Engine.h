#pragma once
// The frame loop and everything it owns: the clocks, the active scene and the scene of
// objects kept across loads, the per-frame component lists, the routines, the engine
// services plugged in as frame systems, and deferred destruction.
//
// One frame, in order: input, physics and triggers, Start of new components, Update,
// due routines, LateUpdate, navigation, rendering, end-of-frame routines, destruction of
// what was destroyed during the frame, then any scene change requested.

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/routine/RoutineScheduler.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ng {

enum class FramePhase { Input = 0, Physics, Navigation, Render, SceneChange, Count };

// An engine service stepped once per frame at its phase (physics, navigation, audio...).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step(float deltaTime) = 0;
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the last one constructed and still alive).
    static Engine& Current();
    static bool HasCurrent();

    TimeState& Clock() { return clock; }
    RoutineScheduler& Routines() { return routines; }
    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }

    // Runs one frame of the given real length (a fixed step headless, the clock on desktop).
    void Step(double realSeconds);
    bool InFrame() const { return inFrame; }

    void AddSystem(FramePhase phase, FrameSystem* system);
    void RemoveSystem(FrameSystem* system);

    // Destroys every object of the active scene (running their hooks) and builds the named
    // scene in its place; objects kept across loads stay. Call at a safe point only.
    Scene& ReplaceActiveScene(std::string name, const std::function<void(Scene&)>& build);

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Used by GameObject and Component.
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void FlushDestroyed();
    void MoveToPersistent(GameObject* object);
    void Register(Component* component, bool hasUpdate, bool hasLateUpdate);
    void Wake(Component* component);   // Awake if needed, then OnEnable when enabled
    void Sleep(Component* component);  // OnDisable when OnEnable had run

private:
    void RunStarts();
    void RunUpdates(std::vector<Component*>& list, bool late);
    void RunSystems(FramePhase phase, float deltaTime);
    void DestroyNow(GameObject* object);
    void DestroyNow(Component* component);
    void Unregister(Component* component);
    void CompactLists();
    template <typename Hook>
    void Broadcast(Hook hook);

    TimeState clock;
    RoutineScheduler routines;
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> activeScene;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> pendingStarts;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
    std::array<std::vector<FrameSystem*>, static_cast<size_t>(FramePhase::Count)> systems;
    Engine* previous = nullptr;
    int walking = 0;
    bool listsDirty = false;
    bool inFrame = false;
};

// Game-code conveniences over the running engine's scenes.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    Engine& engine = Engine::Current();
    if (T* found = engine.ActiveScene().FindObjectOfType<T>(includeInactive)) return found;
    return engine.PersistentScene().FindObjectOfType<T>(includeInactive);
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    Engine& engine = Engine::Current();
    engine.ActiveScene().FindObjectsOfType<T>(found, includeInactive);
    engine.PersistentScene().FindObjectsOfType<T>(found, includeInactive);
    return found;
}

} // namespace ng
