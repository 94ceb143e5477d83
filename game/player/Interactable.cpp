/*
 * Raises the shared flag before Clicked, which may already clear it before returning.
 */
#include "game/player/Interactable.h"

namespace ng {

void Interactable::TryInteract() {
    if (isAnyActive) return;
    isAnyActive = true;
    Clicked();
}

} // namespace ng
