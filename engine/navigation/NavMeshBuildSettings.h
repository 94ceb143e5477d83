#pragma once
// How a level's geometry becomes a navigation mesh: the one agent shape every agent
// shares, the voxel grid the geometry is sampled into, and how the outlines are
// simplified. Lengths are in metres unless stated otherwise.

#include "engine/navigation/NavMeshPartition.h"

namespace ng {

struct NavMeshBuildSettings {
    // The agent the mesh is cut for. Floors are shrunk by the radius away from walls, so a
    // path can run along the mesh edge without the body clipping the wall.
    float agentRadius = 0.3f;
    // Clearance an agent needs under a ceiling, stairwell soffit or table.
    float agentHeight = 1.8f;
    // Tallest ledge (stair step, door sill) an agent steps up or down without a ramp.
    float agentMaxClimb = 0.45f;
    // Steepest walkable surface, in degrees from horizontal. Anything steeper is a wall.
    float agentMaxSlope = 45.0f;

    // Horizontal size of one voxel. Narrow gaps (doorways) need several cells after the
    // radius is taken off both sides; smaller cells are more exact and slower to build.
    float cellSize = 0.1f;
    // Vertical size of one voxel; bounds how well step heights and ramps are resolved.
    float cellHeight = 0.05f;

    // Islands smaller than regionMinSize × regionMinSize cells are dropped (tops of crates,
    // slivers between furniture), in cells.
    int regionMinSize = 8;
    // Regions smaller than regionMergeSize × regionMergeSize cells are merged into a
    // neighbour when possible, which keeps the polygon count down, in cells.
    int regionMergeSize = 20;
    // Longest polygon edge along a wall; longer wall edges are split, which keeps long
    // corridors from turning into a few thin slivers. 0 leaves edges unlimited.
    float edgeMaxLength = 12.0f;
    // How far a simplified wall outline may stray from the voxel outline, in cells.
    float maxSimplificationError = 1.3f;

    // Spacing of the height samples that let the mesh follow ramps and uneven floors
    // closely. Under 0.9 cells (0 included) keeps only the polygon corners' heights, which
    // is enough on flat floors but cuts the corner where a ramp meets a floor.
    float detailSampleDistance = 0.6f;
    // Largest height error the sampled surface may keep against the voxels.
    float detailSampleMaxError = 0.05f;

    NavMeshPartition partition = NavMeshPartition::Watershed;
    // Also cuts away the cells right at a drop taller than agentMaxClimb. The agent radius
    // already keeps the mesh back from drops, so this only adds a cell of margin there,
    // for about an eighth of the build time.
    bool filterLedges = false;

    // Tiles are built in parallel on this many threads; 0 uses one per core. The mesh is
    // the same whatever the count.
    int buildThreads = 0;

    // Side of one square build tile. Tiles keep each piece inside Detour's per-tile limits
    // and the build memory small, and are what the build threads share out: a level of
    // 60 m × 40 m makes 12 tiles of 16 m. Smaller tiles cost a little more work in all
    // (their borders overlap) but spread better over the cores.
    float tileSize = 16.0f;
};

} // namespace ng
