/*
 * Copies the component's values into global shader state in Awake, so changing the fields later
 * has no effect until they are pushed again.
 */
#include "game/render/FalloffSettings.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"

namespace ng {

void FalloffSettings::Awake() {
    ShaderGlobals::SetFloat("_FalloffFactor", falloffFactor);
    ShaderGlobals::SetColor("_FalloffColor", falloffColor);
    ShaderGlobals::SetFloat("_DesaturationLevel", desaturationLevel);
    // Without a tagged object, or a Camera on it, only the background colour is skipped.
    if (GameObject* eyes = GameObject::FindWithTag("MainCamera")) {
        if (auto* camera = eyes->GetComponent<Camera>()) camera->backgroundColor = falloffColor;
    }
    ShaderGlobals::DisableKeyword("TURN_OFF_FALLOFF");
    ShaderGlobals::DisableKeyword("TURN_OFF_LIGHTMAP");
}

} // namespace ng
