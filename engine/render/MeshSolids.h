#pragma once
// The closed solids shapes are assembled from, each filling a box that may be stretched
// along any axis. Every solid appends to a mesh and winds its triangles outward.

#include "engine/render/ProceduralMesh.h"

namespace ng::MeshSolids {

// `half` is the solid's half size in metres along the world axes.
void Add(MeshData& mesh, ShapeKind kind, Vector3 centre, Vector3 half, ShapeAxis axis, float taper);

} // namespace ng::MeshSolids
