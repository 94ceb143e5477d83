#pragma once
// One per scene: when the scene is unloaded, no listener of it may ever run again, so the
// cleaner empties every listener table of the global bus as it is destroyed.

#include "engine/core/Component.h"

namespace ng {

class MessageBusCleaner : public Component {
public:
    void OnDestroy() override;
};

} // namespace ng
