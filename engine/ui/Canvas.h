#pragma once
// A layer of the screen's interface; canvases draw in sorting order, higher on top.
// Disabling a canvas hides everything on it.

#include "engine/core/Component.h"

namespace ng {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

} // namespace ng
