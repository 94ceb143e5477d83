#pragma once
// The mouse as the phone build sees it: locking and unlocking are deliberately inert there
// (the desktop controller manages its own cursor lock while playing).

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"

namespace ng {

class FirstPersonController;

class MouseManager : public CustomSingleton<MouseManager> {
public:
    void lockMouse() {}
    void unlockMouse() {}
    FirstPersonController* playerHandler();

private:
    Handle<FirstPersonController> handler;
};

} // namespace ng
