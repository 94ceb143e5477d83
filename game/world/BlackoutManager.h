#pragma once
// Switches every blackout handler of the scene at once.

#include "engine/core/Handle.h"
#include "game/core/CustomSingleton.h"
#include "game/world/BlackoutHandler.h"

#include <vector>

namespace ng {

class BlackoutManager : public CustomSingleton<BlackoutManager> {
public:
    std::vector<Handle<BlackoutHandler>> blackoutHandlers;

    // Finds the handlers and starts lit.
    void Start() override;
    void On();
    void Off();

private:
    void Gather();
    bool gathered = false;
};

} // namespace ng
