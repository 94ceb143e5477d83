/*
 * Owns the scene's objects and finds them by linear scans in creation order, so the earliest match
 * wins. Objects live behind unique_ptr, which keeps the returned raw pointers valid while the list
 * grows; callers must not delete them.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace ng {

Scene::Scene(Engine& engine, std::string name) : owner(engine), sceneName(std::move(name)) {}

Scene::~Scene() = default;

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects.back().get();
    if (parent) object->SetParent(parent, false);
    return object;
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : objects) {
        if (object->activeInHierarchy() && !object->IsDestroyed() && object->name() == name) return object.get();
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects) {
        if (object->activeInHierarchy() && !object->IsDestroyed() && object->CompareTag(tag)) return object.get();
    }
    return nullptr;
}

void Scene::FindGameObjectsWithTag(std::string_view tag, std::vector<GameObject*>& into) const {
    for (const auto& object : objects) {
        // Matches are appended; the caller clears the vector if it wants just this search's
        // results.
        if (object->activeInHierarchy() && !object->IsDestroyed() && object->CompareTag(tag)) into.push_back(object.get());
    }
}

void Scene::EndBuild() {
    // Cleared before the loop so that objects made from Awake no longer count as part of the
    // build.
    building = false;
    // Index loops: Awake may create further objects, which wake as they are made.
    for (size_t i = 0; i < objects.size(); ++i) {
        // Holds the object itself, since growth of the list may move the unique_ptr elements.
        GameObject* object = objects[i].get();
        if (!object->activeInHierarchy() || object->IsDestroyed()) continue;
        for (size_t c = 0; c < object->components.size(); ++c) owner.Wake(object->components[c].get());
    }
}

} // namespace ng
