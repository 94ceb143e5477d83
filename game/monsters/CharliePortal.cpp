/*
 * Decides from the session's enemy, once at start, whether the portal's object stays active.
 */
#include "game/monsters/CharliePortal.h"

#include "engine/core/GameObject.h"
#include "game/core/GameSession.h"

namespace ng {

bool CharliePortal::IsPortalTraveller(Enemy enemy) {
    switch (enemy) {
    case Enemy::Charlie:
    case Enemy::Double:
    case Enemy::Sorcerer:
    case Enemy::GhostW:
    case Enemy::Demon:
    case Enemy::Eye: return true;
    // An enemy not listed above has its portals switched off.
    default: return false;
    }
}

void CharliePortal::Start() {
    if (!IsPortalTraveller(GameSession::enemy)) gameObject().SetActive(false);
}

} // namespace ng
