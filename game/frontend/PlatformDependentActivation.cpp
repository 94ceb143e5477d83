/*
 * Switches its object off on waking unless `android` is set; the platform itself is not asked.
 */
#include "game/frontend/PlatformDependentActivation.h"

#include "engine/core/GameObject.h"

namespace ng {

void PlatformDependentActivation::Awake() {
    if (!android) gameObject().SetActive(false);
}

} // namespace ng
