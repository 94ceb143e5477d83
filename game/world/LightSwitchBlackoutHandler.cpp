/*
 * Switches a list of lights and one shader value together, with On and Off both going through
 * Switch. The list is gathered once, by Start or by the first switch, whichever comes first.
 */
#include "game/world/LightSwitchBlackoutHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderGlobals.h"

namespace ng {

void LightSwitchBlackoutHandler::Start() {
    if (gathered) return;
    gathered = true;
    // Wired lights are taken as the complete list, so the scene is not searched.
    if (!lights.empty()) return;
    std::vector<Light*> found;
    gameObject().scene().FindObjectsOfType<Light>(found, true);
    for (Light* light : found) {
        if (!light->gameObject().GetComponent<Camera>()) lights.emplace_back(light);
    }
}

void LightSwitchBlackoutHandler::Switch(bool lit) {
    // The manager may switch before this handler's own start ran.
    if (!gathered) Start();
    isOn = lit;
    for (const Handle<Light>& light : lights) {
        // A handle that yields no light is skipped, and the others still switch.
        if (Light* target = light.Get()) target->SetEnabled(lit);
    }
    ShaderGlobals::SetFloat(BrightnessGlobal, lit ? brightnessOn : brightnessOff);
}

void LightSwitchBlackoutHandler::On() { Switch(true); }
void LightSwitchBlackoutHandler::Off() { Switch(false); }

} // namespace ng
