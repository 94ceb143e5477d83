#pragma once
// A scene: the objects that make one level or screen, in creation order, with lookups.
// Lookups skip inactive objects unless asked otherwise.

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    Engine& engine() const { return owner; }

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    void FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& into) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T>
    void FindObjectsOfType(std::vector<T*>& into, bool includeInactive = false) const;

    // While a scene is being built, components are created without waking; the build's
    // end wakes them all (Awake, then OnEnable) once every reference has been wired.
    bool IsBuilding() const { return building; }
    void BeginBuild() { building = true; }
    void EndBuild();

private:
    friend class Engine;
    friend class GameObject;

    Engine& owner;
    std::string sceneName;
    std::vector<std::unique_ptr<GameObject>> objects;
    bool building = false;
};

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const auto& object : objects) {
        if (object->IsDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
void Scene::FindObjectsOfType(std::vector<T*>& into, bool includeInactive) const {
    for (const auto& object : objects) {
        if (object->IsDestroyed() || (!includeInactive && !object->activeInHierarchy())) continue;
        for (const auto& component : object->Components()) {
            if (component->IsDestroyed()) continue;
            if (auto* typed = dynamic_cast<T*>(component.get())) into.push_back(typed);
        }
    }
}

} // namespace ng
