/*
 * Keeps the object tree and its active state consistent and turns changes into Wake and Sleep
 * calls on the engine. SetActive and SetParent both end in RefreshActiveInTree, which carries a
 * change down through the children. Attach takes ownership of a component, registers it and wakes
 * it if the object is active. The static lookups ask the active scene before the persistent one
 * and need a running engine, since Engine::Current aborts without one.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace ng {

GameObject::GameObject(Scene& scene, std::string name)
    : objectName(std::move(name)), ownTransform(*this), ownerScene(&scene) {}

GameObject::~GameObject() = default;

// Found through the scene, so an object keeps using its own engine even when another one is
// current.
Engine& GameObject::engine() const { return ownerScene->engine(); }

// An unknown name is registered as a new layer. If the table is full, the object keeps the layer
// it had.
void GameObject::SetLayer(std::string_view layerName) {
    const int index = Layers::NameToLayer(layerName);
    if (index >= 0) objectLayer = index;
}

void GameObject::SetActive(bool value) {
    if (activeFlag == value || destroyRequested) return;
    activeFlag = value;
    Log::Trace(objectName, value ? "activated" : "deactivated");
    RefreshActiveInTree();
}

// Stops where the result is unchanged: a child already switched off stays false when its parent
// goes inactive, so it gets no second OnDisable.
void GameObject::RefreshActiveInTree() {
    const bool now = activeFlag && (!parent || parent->activeInTree);
    if (now == activeInTree) return;
    activeInTree = now;
    Engine& owner = engine();
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->destroyRequested) continue;
        if (now) {
            if (!ownerScene->IsBuilding()) owner.Wake(component);
        } else {
            component->StopAllRoutines();
            owner.Sleep(component);
        }
        // The nested call has already applied the newer state; going on would apply the old one
        // over it.
        if (activeInTree != now) return; // a hook flipped the object back
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->RefreshActiveInTree();
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent || newParent == this) return;
    // Walks up from the new parent, because meeting this object there would close the tree into a
    // loop.
    for (GameObject* at = newParent; at; at = at->parent) {
        if (at == this) {
            Log::Error("\"" + objectName + "\" cannot become a child of its own child");
            return;
        }
    }
    // Read before the parent changes, so the same world position and rotation can be set again
    // under the new one.
    const Vector3 worldPosition = ownTransform.Position();
    const Quaternion worldRotation = ownTransform.Rotation();
    if (parent) std::erase(parent->children, this);
    parent = newParent;
    if (parent) parent->children.push_back(this);
    if (worldPositionStays) {
        ownTransform.SetPosition(worldPosition);
        ownTransform.SetRotation(worldRotation);
    }
    RefreshActiveInTree();
}

void GameObject::Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate) {
    Component* raw = component.get();
    // The owner must be set before Wake, which reads it. On an inactive object Awake waits until
    // RefreshActiveInTree activates it.
    raw->owner = this;
    components.push_back(std::move(component));
    Engine& owner = engine();
    owner.Register(raw, hasUpdate, hasLateUpdate);
    if (activeInTree && !ownerScene->IsBuilding()) owner.Wake(raw);
}

GameObject* GameObject::Create(std::string name) { return Engine::Current().ActiveScene().CreateGameObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view name) {
    Engine& engine = Engine::Current();
    if (GameObject* found = engine.ActiveScene().Find(name)) return found;
    return engine.PersistentScene().Find(name);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine& engine = Engine::Current();
    if (GameObject* found = engine.ActiveScene().FindWithTag(tag)) return found;
    return engine.PersistentScene().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    Engine& engine = Engine::Current();
    engine.ActiveScene().FindGameObjectsWithTag(tag, found);
    engine.PersistentScene().FindGameObjectsWithTag(tag, found);
    return found;
}

void Destroy(GameObject* object) {
    if (object) object->scene().engine().QueueDestroy(object);
}

void Destroy(Component* component) {
    if (component) component->gameObject().scene().engine().QueueDestroy(component);
}

// Takes effect at once, unlike Destroy, and takes the children along.
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->scene().engine().MoveToPersistent(object);
}

} // namespace ng
