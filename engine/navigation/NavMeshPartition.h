#pragma once
// How the walkable area of a tile is cut into regions before it becomes polygons.

namespace ng {

enum class NavMeshPartition {
    // Regions grown from the middle of open areas: the best-shaped polygons and the most
    // direct routes, and the slowest to build (a quarter more work than Monotone).
    Watershed,
    // Regions swept in rows: the fastest, but long thin polygons that can make routes
    // through wide rooms slightly less direct.
    Monotone,
    // Regions that never overlap in height: close to watershed in shape; slow on big open
    // floors, where its large regions are costly to triangulate.
    Layers,
};

} // namespace ng
