#pragma once
// Builds a body from its recipe under an owner: a "Body" object carrying one joint per
// part, each joint with its stretched, painted shape, and the animator that poses them.
// Parts have no colliders: the owner's own collider stays the only thing that is hit.

#include "engine/core/Scene.h"
#include "engine/render/Color.h"
#include "game/prefabs/BodyRecipes.h"

namespace ng {
class ProceduralBodyAnimator;
}

namespace ng::Prefabs {

// Parts take `layer`, so that cameras and rays tell them apart as they tell the owner;
// `skin` is the owner's own colour. Returns the animator, already wired.
ProceduralBodyAnimator* AddBody(Scene& scene, GameObject& owner, const BodyRecipe& recipe, Color skin, int layer);

} // namespace ng::Prefabs
