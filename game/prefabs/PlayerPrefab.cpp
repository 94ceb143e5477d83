#include "game/prefabs/PlayerPrefab.h"

#include "engine/audio/AudioListener.h"
#include "engine/character/FirstPersonController.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "game/player/PauseAnnouncer.h"

namespace ng::Prefabs {

GameObject* PlayerRig(Scene& scene, Vector3 feet, float yawDegrees) {
    GameObject* rig = scene.CreateGameObject("Player");
    rig->SetTag("Player");
    rig->SetLayer("LocalPlayer");
    rig->transform().SetPosition(feet);
    rig->transform().SetEulerAngles({0, yawDegrees, 0});
    auto* body = rig->AddComponent<CharacterController>(0.3f, 1.8f);
    body->center = {0, 0.9f, 0};

    GameObject* camera = scene.CreateGameObject("MainCamera", rig);
    camera->SetTag("MainCamera");
    camera->SetLayer("LocalPlayer");
    camera->transform().localPosition = {0, EyeHeight, 0};
    camera->AddComponent<Camera>();
    camera->AddComponent<AudioListener>(); // the monster is heard from where the player looks

    GameObject* heart = scene.CreateGameObject("Heart", rig);
    heart->SetTag("Heart");
    heart->SetLayer("LocalPlayer");
    heart->transform().localPosition = {0, HeartHeight, 0};

    auto* controller = rig->AddComponent<FirstPersonController>();
    controller->SetCamera(camera);
    rig->AddComponent<PauseAnnouncer>();
    return rig;
}

} // namespace ng::Prefabs
