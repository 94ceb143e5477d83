/*
 * Awake switches its own object off on every platform but RuntimePlatform::Mobile.
 */
#include "game/frontend/MobileOnly.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace ng {

void MobileOnly::Awake() { gameObject().SetActive(Application::GetPlatform() == RuntimePlatform::Mobile); }

} // namespace ng
