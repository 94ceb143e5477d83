/*
 * Assembles monsters from catalog records. MonsterBody makes the inactive object with its
 * collider, agent, animator and named child points; WireBrain later finds those children by name,
 * so the names must match in both functions. Monsters runs this for each record, adds a brain and
 * sounds, and hands the result to an EnemyManager that is kept inactive until the wiring is done.
 */
#include "game/prefabs/MonsterPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/monsters/DaruroManager.h"
#include "game/monsters/DeadPoint.h"
#include "game/monsters/EnemyManager.h"
#include "game/monsters/MonsterCatalog.h"
#include "game/monsters/ProceduralBodyAnimator.h"
#include "game/monsters/RotateAccordingToNavmeshCurvature.h"
#include "game/prefabs/BodyPrefabs.h"
#include "game/prefabs/BodyRecipes.h"
#include "game/prefabs/ClothPrefabs.h"
#include "game/prefabs/MonsterSoundPrefabs.h"

#include <string>

namespace ng::Prefabs {

namespace {

GameObject* Child(Scene& scene, GameObject* parent, const char* name, Vector3 local) {
    GameObject* child = scene.CreateGameObject(name, parent);
    child->transform().localPosition = local;
    return child;
}

// The camera component starts disabled while its object stays active, so it can be enabled later
// without touching the object.
Camera* OffCamera(GameObject* object) {
    auto* camera = object->AddComponent<Camera>();
    camera->SetEnabled(false);
    return camera;
}

} // namespace

// Call it on an object MonsterBody has built: the agent, the animator and the child points must
// already exist.
void WireBrain(EnemyParent& brain, GameObject& monster) {
    brain.agent = monster.GetComponent<NavMeshAgent>();
    brain.anim = monster.GetComponent<Animator>();
    // Looks at direct children only. A renamed or more deeply nested point is not found, and the
    // brain's pointer keeps the value it had.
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

GameObject* MonsterBody(Scene& scene, const MonsterRecord& record, Vector3 feet) {
    GameObject* monster = scene.CreateGameObject(record.objectName);
    monster->SetTag("Enemy");
    monster->SetLayer("Enemy");
    monster->transform().SetPosition(feet);
    auto* body = monster->AddComponent<CapsuleCollider>(0.4f, 2.0f);
    body->center = {0, 1.0f, 0};
    monster->AddComponent<NavMeshAgent>();
    monster->AddComponent<Animator>();
    // The body hangs from a model that leans with the slope underfoot; the animator poses the body below it.
    ProceduralBodyAnimator* animator =
        AddBody(scene, *monster, record.parts.empty() ? PlainFigureRecipe() : record.Body(), record.colour, monster->layer());
    GameObject* model = Child(scene, monster, "Model", {});
    model->SetLayer(monster->layer());
    // AddBody attached the body to the monster; it moves under "Model" so that tilting the model
    // tilts the drawn parts, while the capsule and the agent stay on the untilted root.
    animator->body->Owner().SetParent(model, false);
    AddRobeHem(scene, animator->body->Owner());
    monster->AddComponent<RotateAccordingToNavmeshCurvature>()->monsterT = &model->transform();

    Child(scene, monster, "RaycastOrigin", record.eyes);
    Child(scene, monster, "FaceZoomPoint", record.facePoint);
    OffCamera(Child(scene, monster, "EnemyCamera", record.enemyCamera));
    // RaycastOrigin and the other points are direct children of the monster, not of "Model", so
    // they don't lean with the body.
    OffCamera(Child(scene, monster, "OverlayCamera", record.overlayCamera))->depth = 10;
    monster->SetActive(false);
    return monster;
}

// An unknown name gets a default record with only the object name set. Its empty parts list makes
// the other overload choose PlainFigureRecipe().
GameObject* MonsterBody(Scene& scene, std::string_view name, Vector3 feet) {
    if (const MonsterRecord* record = MonsterCatalog::Shipped().FindObject(name)) return MonsterBody(scene, *record, feet);
    Log::Warning("no monster data for \"" + std::string(name) + "\"; it stands as a plain figure");
    MonsterRecord plain;
    plain.objectName = std::string(name);
    return MonsterBody(scene, plain, feet);
}

EnemyManager* Monsters(Scene& scene, Vector3 spawnFeet) { return Monsters(scene, spawnFeet, MonsterCatalog::Shipped()); }

EnemyManager* Monsters(Scene& scene, Vector3 spawnFeet, const MonsterCatalog& catalog) {
    scene.CreateGameObject("DeadPoint")->AddComponent<DeadPoint>();
    // Wired while switched off, so that the set-up sees its monsters when it wakes.
    GameObject* setUp = scene.CreateGameObject("EnemyManager");
    setUp->SetActive(false);
    auto* manager = setUp->AddComponent<EnemyManager>();
    // All the monsters can share one spawn point because MonsterBody leaves each of them inactive.
    for (const MonsterRecord& record : catalog.Monsters()) {
        GameObject* monster = MonsterBody(scene, record, spawnFeet);
        // Checking first gives an unknown brain name the "daruro" brain here, where AddBrainNamed
        // alone would return nullptr and leave the monster without one.
        if (HasBrain(record.brain)) {
            AddBrainNamed(record.brain, monster);
        } else {
            Log::Warning("monsters: " + record.file + ": \"brain\": no brain answers to \"" + record.brain + "\"; it thinks as \"daruro\"");
            AddBrainNamed("daruro", monster);
        }
        // Needs the "RaycastOrigin" child, so it comes after MonsterBody.
        AddEnemySounds(*monster);
        manager->SetMonsterObject(record.enemy, monster);
    }
    AddMonsterSounds(scene, *manager);
    // Must stay after the loop and AddMonsterSounds: the manager's monsters, sources and clip
    // lists are all filled by then.
    setUp->SetActive(true);
    return manager;
}

} // namespace ng::Prefabs
