#pragma once
// On the two easiest difficulties, tappable things near the player get an outline that
// grows as the player comes closer: nothing at the edge (squared distance 70), 0.007 at
// the heart. The outline is the material's "_OutlineWidth"; out of reach the material
// goes back to its own look (width 0). Harder difficulties never outline anything.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string_view>

namespace ng {

class GameObject;
class Collider;

class MeshRenderer;

class InteractableHighlight : public Component {
public:
    static constexpr std::string_view HighlightShader = "Custom/DiffuseHighlight";
    static constexpr std::string_view OutlineProperty = "_OutlineWidth";
    static constexpr float ReachSquared = 70;

    bool highlightEnabled = false;

    bool IsHighlighted() const { return highlighted; }

    void Start() override;
    void Update() override;

private:
    Handle<MeshRenderer> renderer;
    Handle<GameObject> heart;
    bool highlighted = false;
};

} // namespace ng
