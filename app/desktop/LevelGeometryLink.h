#pragma once
// Hands the level's static triangles (the mesh collider of the "LevelGeometry" object) to
// the renderer, and again after a scene change brings new ones. The renderer knows
// nothing of physics; this is where the two meet.

namespace ng {
class Engine;
class RenderSystem;
}

namespace ng::desktop {

// Call once a frame, before the frame is stepped; it looks only when the renderer has
// lost its mesh (or never had one).
void LinkLevelGeometry(Engine& engine, RenderSystem& rendering);

} // namespace ng::desktop
