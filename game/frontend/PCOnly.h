#pragma once
// Kept only in the desktop variant (keyboard hints and the like).

#include "engine/core/Component.h"

namespace ng {

class PCOnly : public Component {
public:
    void Awake() override;
};

} // namespace ng
