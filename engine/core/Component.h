#pragma once
// The base of every behaviour attached to a game object, with the lifecycle the engine
// calls: Awake when created (on an active object), OnEnable, Start before its first frame,
// Update and LateUpdate each frame (only for components that define them), OnDisable,
// OnDestroy; trigger and pointer hooks; application pause and focus.
//
// Hooks are public virtual functions so the engine can tell, at compile time, which
// components have a per-frame step and visit only those.

#include "engine/core/Handle.h"
#include "engine/core/routine/Routine.h"

#include <string_view>
#include <vector>

namespace ng {

class GameObject;
class Transform;
class Collider;          // physics
struct PointerEventData; // input

class Component : public TrackedObject {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Starts a routine owned by this component; it ends with the component or when the
    // object is deactivated. Starting on an inactive object logs and returns an invalid handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Logs when `--trace` names this object.
    void Trace(std::string_view message) const;

private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner = nullptr;
    std::vector<RoutineHandle> routines;
    int updateSlot = -1;
    int lateUpdateSlot = -1;
    bool enabledSelf = true;
    bool awakened = false;
    bool enableCalled = false; // OnEnable ran and OnDisable has not yet
    bool started = false;
    bool startQueued = false;
    bool destroyRequested = false;
};

} // namespace ng
