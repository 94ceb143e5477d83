/*
 * Derives the glow from the clock alone, so there is no phase to store or reset.
 */
#include "game/render/CollectibleBlink.h"

#include "engine/core/Time.h"
#include "engine/render/ShaderGlobals.h"

#include <cmath>

namespace ng {

void CollectibleBlink::Update() {
    ShaderGlobals::SetFloat("_CollectibleBlink", Middle + Swing * std::sin(Pace * static_cast<float>(Time::time())));
}

} // namespace ng
