/*
 * Joins the level's static triangles and a box for each piece of furniture that can be placed into
 * one mesh, and sets the agent size for routes over it.
 */
#include "game/scenes/LevelNavigation.h"

namespace ng {

std::optional<FurnitureBox> FurnitureFootprint(const LevelFile& level, const LevelObject& object) {
    if (object.type != "furniture") return std::nullopt;
    const auto at = object.GetCellPoint("at");
    // Without a floor setting the piece stands on floor 0; a fraction is cut off, so 1.9 means
    // floor 1.
    const LevelFloor* floor = level.Floor(static_cast<int>(object.GetFloat("floor").value_or(0)));
    if (!at || !floor) return std::nullopt;
    // A missing kind counts as a cupboard, 1.6 high, while an unrecognised one falls through to
    // 0.8.
    const std::string_view kind = object.GetOr("kind", "cupboard");
    // Sizes in cells: tall pieces fill most of a cell, low ones less.
    const float height = kind == "wardrobe" ? 2.0f : kind == "cupboard" ? 1.6f : kind == "freezer" ? 1.0f : kind == "suitcase" ? 0.4f : 0.8f;
    // Only the footprint scales with the cell size: with 2 m cells a wardrobe is 1.6 m wide and
    // still 2 m high.
    const float half = (kind == "suitcase" ? 0.3f : 0.4f) * level.cellSize;
    const Vector3 centre = level.CellCentre(*floor, at->first, at->second);
    return FurnitureBox{{centre.x - half, centre.y, centre.z - half}, {centre.x + half, centre.y + height, centre.z + half}};
}

NavMeshBuildSettings LevelNavMeshSettings() {
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.agentHeight = 1.9f;
    return settings;
}

NavMeshGeometry LevelNavigationGeometry(const LevelFile& level, const LevelGeometry& geometry) {
    NavMeshGeometry mesh;
    geometry.Merge(mesh.vertices, mesh.indices);
    for (const LevelObject& object : level.objects) {
        // Other object types, and furniture with no usable position or floor, give no box and are
        // passed over.
        if (const auto box = FurnitureFootprint(level, object)) mesh.AddBox(box->low, box->high);
    }
    return mesh;
}

} // namespace ng
