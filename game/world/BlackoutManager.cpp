/*
 * Collects the scene's handlers once and passes each switch on to all of them.
 */
#include "game/world/BlackoutManager.h"

#include "engine/core/Scene.h"

namespace ng {

// On or Off may be called before Start, so each gathers first. Handlers added after the first
// gathering are not found.
void BlackoutManager::Gather() {
    if (gathered) return;
    gathered = true;
    std::vector<BlackoutHandler*> found;
    gameObject().scene().FindObjectsOfType<BlackoutHandler>(found);
    blackoutHandlers.clear();
    for (BlackoutHandler* handler : found) blackoutHandlers.emplace_back(handler);
}

void BlackoutManager::Start() {
    Gather();
    On();
}

void BlackoutManager::On() {
    Gather();
    for (const Handle<BlackoutHandler>& handler : blackoutHandlers) {
        // A handler destroyed since the gathering is skipped.
        if (BlackoutHandler* target = handler.Get()) target->On();
    }
}

void BlackoutManager::Off() {
    Gather();
    for (const Handle<BlackoutHandler>& handler : blackoutHandlers) {
        if (BlackoutHandler* target = handler.Get()) target->Off();
    }
}

} // namespace ng
