/*
 * Deactivates its own object at start when the session's level is Hospital.
 */
#include "game/frontend/HideForHospital.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSession.h"

namespace ng {

void HideForHospital::Start() {
    if (GameSession::level == Level::Hospital) gameObject().SetActive(false);
}

} // namespace ng
