/*
 * Lays each registered strip between two neighbouring particles of a column, anew on every
 * LateUpdate, from the cloth's current particles.
 */
#include "game/monsters/ClothShape.h"

#include "engine/core/Transform.h"
#include "engine/physics/Cloth.h"

namespace ng {

// `row` must be at least 1, as the strip starts at the particle above it.
void ClothShape::AddStrip(Transform& strip, int column, int row, Vector3 outward) {
    strips.push_back({&strip, column, row, outward});
}

void ClothShape::LateUpdate() {
    if (!cloth || cloth->Columns() == 0) return;
    for (const Strip& strip : strips) {
        const Vector3 top = cloth->Particle(strip.column, strip.row - 1);
        const Vector3 bottom = cloth->Particle(strip.column, strip.row);
        const Vector3 along = bottom - top;
        const float length = along.Magnitude();
        // Particles this close give no direction to turn along; the strip keeps its last pose.
        if (length < 1e-4f) continue;
        strip.transform->SetPosition((top + bottom) * 0.5f);
        strip.transform->SetRotation(Quaternion::LookRotation(along, transform().TransformDirection(strip.outward)));
        strip.transform->localScale = {width, thickness, length};
    }
}

} // namespace ng
