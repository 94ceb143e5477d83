#pragma once
// Blackout by switching the level's lights: the light components go dark and a global
// shader value dims what they do not reach. The player's brightness option lives in its
// own global ("_ShaderBrightness"), so a blackout never overwrites it.

#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "game/world/BlackoutHandler.h"

#include <string_view>
#include <vector>

namespace ng {

class LightSwitchBlackoutHandler : public BlackoutHandler {
public:
    static constexpr std::string_view BrightnessGlobal = "_BlackoutBrightness";

    // The lights it switches; when none are wired, every light of the scene at start except
    // those on camera objects (a monster's view carries its own light, switched with its camera).
    std::vector<Handle<Light>> lights;
    float brightnessOn = 1.0f;
    float brightnessOff = 0.15f;

    void Start() override;
    void On() override;
    void Off() override;
    bool IsOn() const { return isOn; }

private:
    void Switch(bool lit);
    bool gathered = false;
    bool isOn = true;
};

} // namespace ng
