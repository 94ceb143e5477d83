/*
 * Switches its object on or off by whether the running platform is the desktop.
 */
#include "game/frontend/PCOnly.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"

namespace ng {

void PCOnly::Awake() { gameObject().SetActive(Application::GetPlatform() == RuntimePlatform::Desktop); }

} // namespace ng
