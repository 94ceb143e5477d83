#pragma once
// A picture or a plain panel on the interface, with a fill amount for bars and timers.

#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

namespace ng {

class Image : public Component {
public:
    std::string sprite; // by name; empty draws a plain panel in `color`
    Color color = Color::White();
    float fillAmount = 1; // 0..1
};

} // namespace ng
