#pragma once
// The bag counter on the HUD: shows whatever the bag objective posts as BagsStatusText
// (the count, or the call to find the exit once enough bags are in).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace ng {

class Text;

class BagsStatusLabel : public Component {
public:
    Handle<Text> textField; // the object's own Text when not set

    void Awake() override;
};

} // namespace ng
