/*
 * Creates lamps, the blackout object and staircase trigger volumes, and connects the floor manager
 * to the objects it follows. The wiring looks up the camera by tag and each monster by the object
 * name in its catalogue record, then stores handles to them. It therefore depends on those objects
 * existing already, whereas the other builders just create an object and return it.
 */
#include "game/prefabs/WorldLightPrefabs.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/world/BlackoutIfSameFloor.h"
#include "game/world/BlackoutManager.h"
#include "game/world/FloorManager.h"
#include "game/world/LightSwitchBlackoutHandler.h"
#include "game/world/toggleFloorLights.h"

#include <string_view>

namespace ng::Prefabs {

namespace {

// Monsters wait switched off, so the lookup includes inactive objects.
GameObject* FindAny(const Scene& scene, std::string_view name) {
    for (const auto& object : scene.Objects()) {
        // A destroyed object can still be in the scene's list, so it is skipped; among several
        // with the same name the first in list order wins.
        if (object->name() == name && !object->IsDestroyed()) return object.get();
    }
    return nullptr;
}

// Same search as FindAny but by tag: inactive objects count, destroyed ones do not, and null means
// no match.
GameObject* FindTaggedAny(const Scene& scene, std::string_view tag) {
    for (const auto& object : scene.Objects()) {
        if (object->CompareTag(tag) && !object->IsDestroyed()) return object.get();
    }
    return nullptr;
}

} // namespace

GameObject* Light(Scene& scene, Vector3 position, float range, float intensity) {
    GameObject* lamp = scene.CreateGameObject("Light");
    lamp->transform().SetPosition(position);
    // The qualifier is needed: inside this namespace plain `Light` names the function being
    // defined, which hides the component class.
    auto* light = lamp->AddComponent<ng::Light>();
    light->range = range;
    light->intensity = intensity;
    return lamp;
}

GameObject* Blackout(Scene& scene) {
    GameObject* blackout = scene.CreateGameObject("Blackout");
    blackout->AddComponent<BlackoutManager>();
    blackout->AddComponent<LightSwitchBlackoutHandler>();
    blackout->AddComponent<BlackoutIfSameFloor>();
    return blackout;
}

void WireFloorManager(Scene& scene) {
    FloorManager* floors = scene.FindObjectOfType<FloorManager>(true);
    // An existing manager is reused, so calling this again rewires it instead of adding a second
    // one.
    if (!floors) floors = scene.CreateGameObject("FloorManager")->AddComponent<FloorManager>();
    // Here and below, a lookup that finds nothing leaves the manager's handle as it was instead of
    // clearing it.
    if (GameObject* camera = FindTaggedAny(scene, "MainCamera")) floors->playerT = Handle<GameObject>(camera);
    // The custom monster and the monsters without their own entry walk in Daruro's body
    // slot; the Double pairs Daruro with Charlie.
    const auto monsterOf = [&](Enemy enemy) -> GameObject* {
        // Null either when the catalogue has no record for the enemy or when the level holds no
        // object of that name, as when only one monster was placed.
        const MonsterRecord* record = MonsterCatalog::Shipped().Find(enemy);
        return record ? FindAny(scene, record->objectName) : nullptr;
    };
    if (GameObject* monster = monsterOf(Enemy::Daruro)) floors->daruroT = Handle<GameObject>(monster);
    if (GameObject* monster = monsterOf(Enemy::Charlie)) floors->charlieT = Handle<GameObject>(monster);
    if (GameObject* monster = monsterOf(Enemy::Dog)) floors->dogT = Handle<GameObject>(monster);
}

GameObject* FloorLightsToggle(Scene& scene, Vector3 centre, Vector3 size, GameObject* floorToActivate,
                              GameObject* floorToDeactivate) {
    GameObject* volume = scene.CreateGameObject("toggleFloorLights");
    volume->transform().SetPosition(centre);
    volume->AddComponent<BoxCollider>(size)->isTrigger = true;
    auto* toggle = volume->AddComponent<toggleFloorLights>();
    toggle->floorToActivate = Handle<GameObject>(floorToActivate);
    toggle->floorToDeactivate = Handle<GameObject>(floorToDeactivate);
    return volume;
}

} // namespace ng::Prefabs
