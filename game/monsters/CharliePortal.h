#pragma once
// A portal the travelling monsters walk into and step out of. It stays in the level only
// for the monsters that travel this way; for any other it switches itself off at start.

#include "engine/core/Component.h"
#include "game/core/Enums.h"

namespace ng {

class CharliePortal : public Component {
public:
    Transform* entryPoint = nullptr; // the spot in front of the portal, on the navigation mesh
    bool isNext = false;             // the portal the monster comes out of next

    // Charlie, Double, Sorcerer, GhostW, Demon and Eye.
    static bool IsPortalTraveller(Enemy enemy);

    // The entry point, or the portal itself when it has none.
    Transform& GetEntryPoint() { return entryPoint ? *entryPoint : transform(); }
    void SetAsNext() { isNext = true; }
    void SetAsPrev() { isNext = false; }

    void Start() override;
};

} // namespace ng
