/*
 * Assembles the player as one hierarchy: the root stands at the feet and carries the capsule,
 * while the camera and heart hang under it at fixed heights and follow its position and yaw. The
 * drawn body goes on a layer of its own, which this camera leaves out of its mask. The movement
 * controller is added near the end because it is handed the finished camera.
 */
#include "game/prefabs/PlayerPrefab.h"

#include "engine/audio/AudioListener.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Layers.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/player/PauseAnnouncer.h"
#include "game/prefabs/BodyPrefabs.h"

namespace ng::Prefabs {

GameObject* PlayerRig(Scene& scene, Vector3 feet, float yawDegrees) {
    GameObject* rig = scene.CreateGameObject("Player");
    rig->SetTag("Player");
    rig->SetLayer("LocalPlayer");
    rig->transform().SetPosition(feet);
    rig->transform().SetEulerAngles({0, yawDegrees, 0});
    auto* body = rig->AddComponent<CharacterController>(0.3f, 1.8f);
    // Half of the 1.8 height: the pivot is at the feet, so the capsule must be raised to span 0 to
    // 1.8.
    body->center = {0, 0.9f, 0};

    GameObject* camera = scene.CreateGameObject("MainCamera", rig);
    camera->SetTag("MainCamera");
    camera->SetLayer("LocalPlayer");
    camera->transform().localPosition = {0, EyeHeight, 0};
    // The eye sees the world, not the inside of its own chest; other cameras see the body.
    camera->AddComponent<Camera>()->cullingMask = Layers::Everything & ~Layers::Mask({PlayerBodyLayer});
    camera->AddComponent<AudioListener>(); // the monster is heard from where the player looks

    GameObject* heart = scene.CreateGameObject("Heart", rig);
    heart->SetTag("Heart");
    heart->SetLayer("LocalPlayer");
    heart->transform().localPosition = {0, HeartHeight, 0};

    AddBody(scene, *rig, PlayerBodyRecipe(), PlayerSkin, Layers::NameToLayer(PlayerBodyLayer));

    auto* controller = rig->AddComponent<FirstPersonController>();
    controller->SetCamera(camera);
    rig->AddComponent<PauseAnnouncer>();
    return rig;
}

} // namespace ng::Prefabs
