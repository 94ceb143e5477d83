/*
 * Asks the platform for reachability anew on each call and keeps no state.
 */
#include "game/progress/TimeCheating.h"

#include "engine/platform/Application.h"

namespace ng {

bool TimeCheating::IsInternerConnectionAvailable() const { return Application::IsInternetReachable(); }

} // namespace ng
