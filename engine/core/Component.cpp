/*
 * Links a component to its owner and the engine: enabling wakes it or puts it to sleep, and its
 * routines run in the engine's shared scheduler. The component keeps the handles of its own
 * routines so that it can stop them together. Most calls go through the owner, which must be set
 * first.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace ng {

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform(); }

bool Component::IsActiveAndEnabled() const { return enabledSelf && owner->activeInHierarchy() && awakened; }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    enabledSelf = value;
    // The flag is stored either way, but the engine is told only when the component is awake on an
    // active object and not about to be destroyed.
    if (!owner->activeInHierarchy() || !awakened || destroyRequested) return;
    Engine& engine = owner->engine();
    if (value) {
        engine.Wake(this);
    } else {
        engine.Sleep(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner->activeInHierarchy() || destroyRequested) {
        Log::Warning("a routine cannot start on the inactive object \"" + owner->name() + "\"");
        return {};
    }
    RoutineScheduler& scheduler = owner->engine().Routines();
    // Finished handles are swept out only once eight have gathered, which spares short lists the
    // search.
    if (routines.size() >= 8) {
        std::erase_if(routines, [&](RoutineHandle h) { return !scheduler.IsRunning(h); });
    }
    return scheduler.Start(std::move(routine), &routines);
}

void Component::StopRoutine(RoutineHandle handle) {
    // A handle that isn't in this component's list is ignored, so one component can't stop
    // another's routine.
    if (std::find(routines.begin(), routines.end(), handle) == routines.end()) return;
    owner->engine().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routines.empty()) return;
    RoutineScheduler& scheduler = owner->engine().Routines();
    for (RoutineHandle handle : routines) scheduler.Stop(handle);
    routines.clear();
}

void Component::Trace(std::string_view message) const { Log::Trace(owner->name(), message); }

} // namespace ng
