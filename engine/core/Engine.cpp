/*
 * Drives the game one frame at a time and decides when components get their hooks and when their
 * memory is freed. Step advances the clock, then runs systems, queued starts, updates and routines
 * in a fixed order and flushes destruction near the end. GameObject calls in through Register,
 * Wake and Sleep, and flags kept on the component decide which hooks may still run. Lists may
 * change while being walked: removed entries become null and are squeezed out once the walking
 * counter is back at zero. Queued destruction holds handles, so a target that is already gone is
 * skipped.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace ng {

namespace {
Engine* currentEngine = nullptr;
} // namespace

Engine::Engine()
    : persistentScene(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      activeScene(std::make_unique<Scene>(*this, "")) {
    // Engines nest like a stack: while a second one lives, Current returns it, and its destructor
    // puts the first one back.
    previous = currentEngine;
    currentEngine = this;
}

Engine::~Engine() {
    routines.StopAll();
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        // Roots are collected first because DestroyNow erases from scene->objects. A root already
        // gone by its turn reads as null.
        std::vector<Handle<GameObject>> roots;
        for (const auto& object : scene->objects) {
            if (!object->Parent()) roots.emplace_back(object.get());
        }
        for (auto& root : roots) {
            if (root) DestroyNow(root.Get());
        }
    }
    // The destroy hooks may have started routines, so they are stopped again before the members
    // go.
    routines.StopAll();
    if (currentEngine == this) currentEngine = previous;
}

Engine& Engine::Current() {
    if (!currentEngine) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *currentEngine;
}

bool Engine::HasCurrent() { return currentEngine != nullptr; }

// Keeps a bare pointer without owning the system, so it must be removed before it is deleted if
// the engine will step again. Systems of one phase step in the order they were added.
void Engine::AddSystem(FramePhase phase, FrameSystem* system) {
    systems[static_cast<size_t>(phase)].push_back(system);
}

void Engine::RemoveSystem(FrameSystem* system) {
    for (auto& list : systems) std::erase(list, system);
}

void Engine::RunSystems(FramePhase phase, float deltaTime) {
    auto& list = systems[static_cast<size_t>(phase)];
    // The size is read on each pass, so a system added to this phase by another one is stepped in
    // the same frame.
    for (size_t i = 0; i < list.size(); ++i) list[i]->Step(deltaTime);
}

void Engine::Step(double realSeconds) {
    inFrame = true;
    clock.Advance(realSeconds);
    routines.SetClock(clock.time, clock.unscaledTime, clock.frameCount);
    RunSystems(FramePhase::Input, clock.deltaTime);
    RunSystems(FramePhase::Physics, clock.deltaTime);
    // Starts precede updates, so a component woken during input or physics can get Start and its
    // first Update in one frame.
    RunStarts();
    RunUpdates(updaters, false);
    routines.ResumeDue(clock.time, clock.unscaledTime, clock.frameCount);
    RunUpdates(lateUpdaters, true);
    RunSystems(FramePhase::Navigation, clock.deltaTime);
    RunSystems(FramePhase::Render, clock.deltaTime);
    routines.ResumeEndOfFrame(clock.frameCount);
    FlushDestroyed();
    // Cleared here so that InFrame() is false while the scene change systems run. The flush after
    // them removes what they queued.
    inFrame = false;
    RunSystems(FramePhase::SceneChange, clock.deltaTime);
    FlushDestroyed();
}

void Engine::RunStarts() {
    ++walking;
    // Index loop: a Start may create components, which start in this same pass.
    for (size_t i = 0; i < pendingStarts.size(); ++i) {
        Component* component = pendingStarts[i];
        if (!component) continue;
        pendingStarts[i] = nullptr;
        // Cleared before the checks: a component skipped because it is disabled can then be queued
        // again by a later Wake.
        component->startQueued = false;
        if (component->started || component->destroyRequested || !component->IsActiveAndEnabled()) continue;
        // Set before the call, so a Start that disables and re-enables its own component does not
        // queue it a second time.
        component->started = true;
        component->Start();
    }
    pendingStarts.clear();
    --walking;
}

void Engine::RunUpdates(std::vector<Component*>& list, bool late) {
    ++walking;
    const size_t count = list.size(); // components added during the walk run from the next frame
    for (size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component || !component->started || component->destroyRequested || !component->IsActiveAndEnabled()) continue;
        if (late) {
            component->LateUpdate();
        } else {
            component->Update();
        }
    }
    --walking;
    // A nested walk leaves this to the outermost one, whose index would skip entries if the list
    // shrank under it.
    if (walking == 0 && listsDirty) CompactLists();
}

void Engine::Register(Component* component, bool hasUpdate, bool hasLateUpdate) {
    if (hasUpdate) {
        // The slot lets Unregister reach the entry without a search, so it must match the index in
        // the list.
        component->updateSlot = static_cast<int>(updaters.size());
        updaters.push_back(component);
    }
    if (hasLateUpdate) {
        component->lateUpdateSlot = static_cast<int>(lateUpdaters.size());
        lateUpdaters.push_back(component);
    }
}

void Engine::Unregister(Component* component) {
    if (component->updateSlot >= 0) updaters[component->updateSlot] = nullptr;
    if (component->lateUpdateSlot >= 0) lateUpdaters[component->lateUpdateSlot] = nullptr;
    component->updateSlot = component->lateUpdateSlot = -1;
    // Set to null, not erased, because RunStarts may be partway through this list by index.
    if (component->startQueued) std::replace(pendingStarts.begin(), pendingStarts.end(), component, static_cast<Component*>(nullptr));
    listsDirty = true;
    if (walking == 0) CompactLists();
}

// Closes the gaps and renumbers the slots. If B is removed from A, B, C during a walk, the list
// reads A, null, C and C keeps slot 2; compacting gives A, C and moves C to slot 1.
void Engine::CompactLists() {
    auto compact = [](std::vector<Component*>& list, int Component::*slot) {
        std::erase(list, nullptr);
        for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
    };
    compact(updaters, &Component::updateSlot);
    compact(lateUpdaters, &Component::lateUpdateSlot);
    listsDirty = false;
}

// Awake runs once, even for a disabled component, while OnEnable also needs the component enabled
// and its object active. Each flag is set before its hook, so a hook that leads back here does not
// run twice.
void Engine::Wake(Component* component) {
    if (component->destroyRequested) return;
    GameObject& object = *component->owner;
    if (!component->awakened) {
        component->awakened = true;
        component->Awake();
    }
    // Tested after Awake, which may itself have disabled the component or deactivated the object.
    if (component->enabledSelf && object.activeInTree && !component->enableCalled && !component->destroyRequested) {
        component->enableCalled = true;
        component->OnEnable();
        if (!component->started && !component->startQueued) {
            component->startQueued = true;
            pendingStarts.push_back(component);
        }
    }
}

// Pairs each OnDisable with an earlier OnEnable. A repeated call does nothing, and clearing the
// flag lets a later Wake enable the component again.
void Engine::Sleep(Component* component) {
    if (!component->enableCalled) return;
    component->enableCalled = false;
    component->OnDisable();
}

void Engine::QueueDestroy(GameObject* object) {
    // The flag is set by DestroyNow, not here, so the object keeps running until the flush.
    // Queuing it twice is harmless: the second handle is null by then.
    if (object->destroyRequested) return;
    destroyObjects.emplace_back(object);
}

void Engine::QueueDestroy(Component* component) {
    if (component->destroyRequested) return;
    destroyComponents.emplace_back(component);
}

void Engine::FlushDestroyed() {
    // Destroy hooks may destroy further objects; keep going until nothing is left.
    for (int round = 0; round < 64 && (!destroyObjects.empty() || !destroyComponents.empty()); ++round) {
        // Moved to a local list so that hooks can queue into the member for the next round. After
        // 64 rounds the rest stays queued for the next flush, so hooks that keep destroying new
        // objects cannot hang the frame.
        auto components = std::move(destroyComponents);
        destroyComponents.clear();
        for (auto& handle : components) {
            if (handle) DestroyNow(handle.Get());
        }
        auto objects = std::move(destroyObjects);
        destroyObjects.clear();
        for (auto& handle : objects) {
            if (handle && !handle->destroyRequested) DestroyNow(handle.Get());
        }
    }
}

// OnDisable comes before OnDestroy, and a component that never had Awake gets no OnDestroy.
// Unregister must precede the final erase, which frees the component and would leave its list
// entries dangling.
void Engine::DestroyNow(Component* component) {
    if (component->destroyRequested) return;
    component->StopAllRoutines();
    Sleep(component);
    component->destroyRequested = true;
    if (component->awakened) component->OnDestroy();
    Unregister(component);
    auto& list = component->owner->components;
    std::erase_if(list, [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void Engine::DestroyNow(GameObject* root) {
    std::vector<GameObject*> tree{root};
    // The list grows while it is walked, which yields the whole tree with parents ahead of
    // children. Marking it all first means SetActive ignores these objects when hooks call it.
    for (size_t i = 0; i < tree.size(); ++i) {
        tree[i]->destroyRequested = true;
        for (GameObject* child : tree[i]->children) tree.push_back(child);
    }
    for (GameObject* object : tree) {
        for (auto& component : object->components) {
            component->StopAllRoutines();
            Sleep(component.get());
        }
    }
    // A separate pass, so that OnDisable has run across the whole tree before the first OnDestroy.
    for (GameObject* object : tree) {
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component* component = object->components[i].get();
            if (component->destroyRequested) continue;
            component->destroyRequested = true;
            if (component->awakened) component->OnDestroy();
            component->StopAllRoutines(); // in case OnDestroy started one
            Unregister(component);
        }
    }
    // A surviving parent must drop its pointer before the root is freed below.
    if (root->parent) std::erase(root->parent->children, root);
    root->parent = nullptr;
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        std::erase_if(scene->objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyRequested; });
    }
}

void Engine::MoveToPersistent(GameObject* object) {
    if (object->parent) {
        Log::Warning("only a root object can be kept across loads: \"" + object->name() + "\"");
        return;
    }
    std::vector<GameObject*> tree{object};
    for (size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->children) tree.push_back(child);
    }
    // Scenes hold their objects in a flat list, so each descendant is moved as well. Only the
    // owning pointer changes hands; addresses, and so handles and parent links, stay valid.
    for (GameObject* member : tree) {
        Scene* from = member->ownerScene;
        if (from == persistentScene.get()) continue;
        auto it = std::find_if(from->objects.begin(), from->objects.end(),
                               [member](const std::unique_ptr<GameObject>& o) { return o.get() == member; });
        if (it == from->objects.end()) continue;
        persistentScene->objects.push_back(std::move(*it));
        from->objects.erase(it);
        member->ownerScene = persistentScene.get();
    }
}

Scene& Engine::ReplaceActiveScene(std::string name, const std::function<void(Scene&)>& build) {
    // Tear down the old scene completely; its destroy hooks may still create or destroy objects.
    for (int round = 0; round < 16 && !activeScene->objects.empty(); ++round) {
        std::vector<Handle<GameObject>> roots;
        for (const auto& object : activeScene->objects) {
            if (!object->parent) roots.emplace_back(object.get());
        }
        for (auto& root : roots) {
            if (root && !root->destroyRequested) DestroyNow(root.Get());
        }
        FlushDestroyed();
    }
    // Installed before build runs, so that GameObject::Create inside it adds to the new scene.
    activeScene = std::make_unique<Scene>(*this, std::move(name));
    clock.sceneLoadTime = clock.time;
    activeScene->BeginBuild();
    if (build) build(*activeScene);
    activeScene->EndBuild();
    return *activeScene;
}

// Calls the hook on active, enabled components, active scene first. Indexes allow a hook to add
// objects or components, and Destroy only queues, so the pointers held here stay valid.
template <typename Hook>
void Engine::Broadcast(Hook hook) {
    for (Scene* scene : {activeScene.get(), persistentScene.get()}) {
        for (size_t i = 0; i < scene->objects.size(); ++i) {
            GameObject* object = scene->objects[i].get();
            if (!object->activeInTree || object->destroyRequested) continue;
            for (size_t c = 0; c < object->components.size(); ++c) {
                Component* component = object->components[c].get();
                if (component->IsActiveAndEnabled() && !component->destroyRequested) hook(*component);
            }
        }
    }
}

void Engine::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

} // namespace ng
