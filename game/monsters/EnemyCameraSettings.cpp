/*
 * Follows the EnemyVisionChanged message to switch the monster's camera, after setting its
 * viewport and shader once at start.
 */
#include "game/monsters/EnemyCameraSettings.h"

#include "engine/messaging/MessageBus.h"
#include "engine/render/Camera.h"
#include "game/core/GameSession.h"
#include "game/core/MessageIds.h"

namespace ng {

void EnemyCameraSettings::Awake() {
    Messenger::AddObserver(this, MessageIds::EnemyVisionChanged, [this](bool on) {
        if (Camera* camera = cam.Get()) camera->SetEnabled(on);
    });
}

void EnemyCameraSettings::Start() {
    Camera* camera = cam.Get();
    if (!camera) return;
    camera->rect = {GameSession::enemy == Enemy::Double ? shift : 0.0f, 0, 1, 1};
    // Only an empty shader is filled in, so one the monster has already set stays.
    if (camera->replacementShader.empty()) camera->SetReplacementShader(nightVisionShader, "RenderType");
}

} // namespace ng
