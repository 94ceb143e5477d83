#include "game/prefabs/MonsterPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/DeadPoint.h"
#include "game/monsters/EnemyManager.h"
#include "game/prefabs/BodyPrefabs.h"
#include "game/prefabs/MonsterSoundPrefabs.h"

#include <array>
#include <string>

namespace ng::Prefabs {

namespace {

struct MonsterEntry {
    std::string_view name;
    GameObject* EnemyManager::*slot;
    std::string_view brain;
    Color look;
};

constexpr std::array<MonsterEntry, 13> monsterTable{{
    {"Enemy_Daruro", &EnemyManager::daruro, "daruro", {0.35f, 0.3f, 0.3f, 1}},
    {"Enemy_Charlie", &EnemyManager::charlie, "charlie", {0.6f, 0.55f, 0.5f, 1}},
    {"Enemy_Dog", &EnemyManager::dog, "dog", {0.3f, 0.2f, 0.15f, 1}},
    {"Enemy_skeleton", &EnemyManager::sceleton, "daruro", {0.85f, 0.85f, 0.8f, 1}},
    {"Enemy_Witch", &EnemyManager::witch, "daruro", {0.2f, 0.35f, 0.2f, 1}},
    {"Enemy_Sorcerer", &EnemyManager::Sorcerer, "charlie", {0.3f, 0.2f, 0.5f, 1}},
    {"Enemy_GhostWhite", &EnemyManager::Ghostw, "charlie", {0.95f, 0.95f, 1.0f, 1}},
    {"Enemy_Scarecrow", &EnemyManager::Scarecrow, "daruro", {0.6f, 0.5f, 0.25f, 1}},
    {"Enemy_Scorpion", &EnemyManager::Scorpion, "daruro", {0.5f, 0.3f, 0.1f, 1}},
    {"Enemy_Demon", &EnemyManager::Demon, "charlie", {0.6f, 0.1f, 0.1f, 1}},
    {"Enemy_Rat", &EnemyManager::Rat, "daruro", {0.4f, 0.4f, 0.4f, 1}},
    {"Enemy_Freak", &EnemyManager::Freak, "daruro", {0.5f, 0.4f, 0.45f, 1}},
    {"Enemy_Eye", &EnemyManager::Eye, "charlie", {0.8f, 0.75f, 0.6f, 1}},
}};

Color LookOf(std::string_view monsterName) {
    for (const MonsterEntry& entry : monsterTable) {
        if (entry.name == monsterName) return entry.look;
    }
    return Color::White();
}

GameObject* Child(Scene& scene, GameObject* parent, const char* name, Vector3 local) {
    GameObject* child = scene.CreateGameObject(name, parent);
    child->transform().localPosition = local;
    return child;
}

Camera* OffCamera(GameObject* object) {
    auto* camera = object->AddComponent<Camera>();
    camera->SetEnabled(false);
    return camera;
}

} // namespace

void WireBrain(EnemyParent& brain, GameObject& monster) {
    brain.agent = monster.GetComponent<NavMeshAgent>();
    brain.anim = monster.GetComponent<Animator>();
    for (GameObject* child : monster.Children()) {
        if (child->name() == "RaycastOrigin") brain.raycastOrigin = &child->transform();
        if (child->name() == "FaceZoomPoint") brain.monsterFaceZoomPoint = &child->transform();
        if (child->name() == "EnemyCamera") brain.enemyCamera = child->GetComponent<Camera>();
        if (child->name() == "OverlayCamera") brain.monsterOverlayCamera = child->GetComponent<Camera>();
    }
    brain.replacementShader = "MonsterVision";
    // Its own body must not hide the player from it; the rest of the level may.
    brain.playerRaycastLayers = Layers::Everything & ~Layers::Mask({"Enemy"});
}

GameObject* MonsterBody(Scene& scene, std::string_view name, Vector3 feet) {
    GameObject* monster = scene.CreateGameObject(std::string(name));
    monster->SetTag("Enemy");
    monster->SetLayer("Enemy");
    monster->transform().SetPosition(feet);
    auto* body = monster->AddComponent<CapsuleCollider>(0.4f, 2.0f);
    body->center = {0, 1.0f, 0};
    monster->AddComponent<NavMeshAgent>();
    monster->AddComponent<Animator>();
    AddBody(scene, *monster, MonsterBodyRecipe(name), LookOf(name), monster->layer());

    Child(scene, monster, "RaycastOrigin", {0, MonsterEyeHeight, 0});
    Child(scene, monster, "FaceZoomPoint", {0, MonsterEyeHeight - 0.1f, 0.3f});
    OffCamera(Child(scene, monster, "EnemyCamera", {0, MonsterEyeHeight, 0.2f}));
    OffCamera(Child(scene, monster, "OverlayCamera", {0, MonsterEyeHeight, 0}))->depth = 10;
    monster->SetActive(false);
    return monster;
}

EnemyManager* Monsters(Scene& scene, Vector3 spawnFeet) {
    scene.CreateGameObject("DeadPoint")->AddComponent<DeadPoint>();
    // Wired while switched off, so that the set-up sees its monsters when it wakes.
    GameObject* setUp = scene.CreateGameObject("EnemyManager");
    setUp->SetActive(false);
    auto* manager = setUp->AddComponent<EnemyManager>();
    for (const MonsterEntry& entry : monsterTable) {
        GameObject* monster = MonsterBody(scene, entry.name, spawnFeet);
        AddBrainNamed(entry.brain, monster);
        manager->*entry.slot = monster;
    }
    AddMonsterSounds(scene, *manager);
    setUp->SetActive(true);
    return manager;
}

} // namespace ng::Prefabs
