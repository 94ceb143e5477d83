/*
 * Switches the platform's never-sleep setting on when the component starts.
 */
#include "game/frontend/WakeLock.h"

#include "engine/platform/Application.h"

namespace ng {

void WakeLock::Start() { Application::SetNeverSleep(true); }

} // namespace ng
