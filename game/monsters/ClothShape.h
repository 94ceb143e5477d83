#pragma once
// Draws a cloth's threads: one flat strip stretched between each two particles down a
// column, turned so that its face looks out from the cloth's middle.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace ng {

class Cloth;

class ClothShape : public Component {
public:
    Cloth* cloth = nullptr;   // set by the prefab
    float width = 0.1f;       // metres across a strip
    float thickness = 0.01f;  // metres

    // A strip drawn from particle (column, row - 1) to (column, row); `outward` is the
    // column's direction from the cloth's middle, in the cloth object's space.
    void AddStrip(Transform& strip, int column, int row, Vector3 outward);

    void LateUpdate() override;

private:
    struct Strip {
        Transform* transform;
        int column, row;
        Vector3 outward;
    };
    std::vector<Strip> strips;
};

} // namespace ng
