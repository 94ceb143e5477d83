#pragma once
// Owning pointers for the Recast and Detour objects, which come from the libraries' own
// allocators and must go back through their free functions.

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <memory>

namespace ng::detour {

struct LibraryFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(unsigned char* p) const { dtFree(p); } // tile data from dtCreateNavMeshData
};

template <typename T>
using Owned = std::unique_ptr<T, LibraryFree>;

} // namespace ng::detour
