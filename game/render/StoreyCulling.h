#pragma once
// Keeps what the player cannot see out of their camera's view: the storeys other than
// the one they stand on, unless a staircase near them opens onto the next one. The level
// builder fills in the storeys and the stairwells from the floor plans.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/BoundingBox.h"
#include "engine/render/Camera.h"

#include <vector>

namespace ng {

class StoreyCulling : public Component {
public:
    struct Stairwell {
        BoundingBox area; // world space: standing in it shows both storeys
        int lower = 0, upper = 0; // into `storeys`
    };

    std::vector<BoundingBox> storeys; // bottom up, each from its floor to its ceiling
    std::vector<Stairwell> stairwells;
    Handle<Camera> camera; // the camera on this object unless wired

    void Start() override;
    void LateUpdate() override;

    // The storeys seen from `eye`, first and last, into `storeys`; -1 for both without any.
    std::pair<int, int> SeenFrom(Vector3 eye) const;
};

} // namespace ng
