/*
 * Passes the component's Start on to CustomEvents and keeps no state.
 */
#include "game/core/LevelLoadedCustomEvent.h"

#include "game/core/CustomEvents.h"

namespace ng {

void LevelLoadedCustomEvent::Start() { CustomEvents::LevelLoaded(); }

} // namespace ng
