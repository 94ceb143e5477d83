#pragma once
// A HUD part the Hospital level does without.

#include "engine/core/Component.h"

namespace ng {

class HideForHospital : public Component {
public:
    void Start() override;
};

} // namespace ng
