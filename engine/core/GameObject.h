/*
 * Defines a tree node that owns its components but only points to its parent, children and scene.
 * AddComponent works out at compile time which frame hooks a component type has and passes that to
 * Attach, so the engine lists only those that need calling. The typed lookups test with
 * dynamic_cast, so T may also be a base class or interface, and they pass over components being
 * destroyed. Engine, Scene and Component are friends because they work on the private state
 * directly.
 */
#pragma once
// An object of a scene: a name, a tag, a layer, an active flag, a transform, a parent
// and children, and the components that give it behaviour.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ng {

// Only pointers and references to these are used here, so declarations are enough.
class Scene;
class Engine;

// The TrackedObject base gives each object a token, through which handles turn null once it is
// deleted.
class GameObject final : public TrackedObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return objectName; }
    void SetName(std::string value) { objectName = std::move(value); }
    const std::string& tag() const { return objectTag; }
    void SetTag(std::string value) { objectTag = std::move(value); }
    bool CompareTag(std::string_view value) const { return objectTag == value; }
    int layer() const { return objectLayer; }
    void SetLayer(int value) { objectLayer = value; }
    void SetLayer(std::string_view layerName);

    bool activeSelf() const { return activeFlag; }
    // Differs from activeSelf under an inactive parent: a child with its own flag on reports true
    // there and false here.
    bool activeInHierarchy() const { return activeInTree; }
    // Takes effect at once: components get OnEnable / OnDisable, and the routines of a
    // deactivated object stop.
    void SetActive(bool value);
    // Becomes true when the engine starts tearing the object down, not when Destroy is called.
    bool IsDestroyed() const { return destroyRequested; }

    Transform& transform() { return ownTransform; }
    const Transform& transform() const { return ownTransform; }
    GameObject* Parent() const { return parent; }
    // SetParent edits this vector, so copy it before a loop that reparents children.
    const std::vector<GameObject*>& Children() const { return children; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    Scene& scene() const { return *ownerScene; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Convenience for game code: objects of the running engine's scenes.
    static GameObject* Create(std::string name);
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Engine;
    friend class Scene;
    friend class Component;

    void Attach(std::unique_ptr<Component> component, bool hasUpdate, bool hasLateUpdate);
    void RefreshActiveInTree();
    Engine& engine() const;

    std::string objectName;
    std::string objectTag = "Untagged";
    Transform ownTransform;
    // Not null: set from a reference at construction and repointed when the object moves to the
    // persistent scene.
    Scene* ownerScene;
    // Not owned; the scenes hold the owning pointers.
    GameObject* parent = nullptr;
    std::vector<GameObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    int objectLayer = 0;
    bool activeFlag = true;
    // Cached result of activeFlag and the parent's state. It starts true because a new object is
    // active and has no parent.
    bool activeInTree = true;
    bool destroyRequested = false;
};

// Removes an object (with its children) or a component at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps an object (a root) alive across scene loads.
void DontDestroyOnLoad(GameObject* object);

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    // If T inherits Update unchanged, &T::Update has type void (Component::*)() and the result is
    // false. An override in T, or in a class between, changes the class in that type and gives
    // true. An overloaded Update does not compile here.
    constexpr bool hasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    constexpr bool hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component), hasUpdate, hasLateUpdate);
    return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        // A component stays in the list while its OnDestroy runs, so it has to be skipped
        // explicitly.
        if (component->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (component->IsDestroyed()) continue;
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    }
    return found;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Everything below an inactive object is inactive too, so the whole branch can be dropped.
    // Otherwise the search is depth first and begins with this object.
    if (!includeInactive && !activeInTree) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (GameObject* child : children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    // Starts at this object itself and ignores the active state.
    for (const GameObject* at = this; at; at = at->parent) {
        if (T* found = at->GetComponent<T>()) return found;
    }
    return nullptr;
}

} // namespace ng
