/*
 * Finds the level's collider by its object's name and passes its triangles to a renderer that has
 * none.
 */
#include "desktop/LevelGeometryLink.h"

#include "engine/core/Engine.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/RenderSystem.h"

namespace ng::desktop {

void LinkLevelGeometry(Engine& engine, RenderSystem& rendering) {
    if (rendering.HasWorldMesh()) return;
    GameObject* geometry = engine.ActiveScene().Find("LevelGeometry");
    // Not an error: with nothing set, the next call looks again.
    if (!geometry) return;
    if (const MeshCollider* mesh = geometry->GetComponent<MeshCollider>()) {
        rendering.SetWorldMesh(geometry, mesh->Vertices(), mesh->Indices());
    }
}

} // namespace ng::desktop
