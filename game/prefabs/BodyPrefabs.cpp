/*
 * Turns a recipe of named parts into objects under an owner. AddBody walks the groups in order,
 * makes a joint for each part under the body or an earlier joint, gives it a mesh and a colour,
 * and registers swinging joints with the animator. Parent names are resolved against the joints
 * built so far, so a parent must be listed before the parts that hang from it.
 */
#include "game/prefabs/BodyPrefabs.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/ProceduralBodyAnimator.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace ng::Prefabs {

namespace {

Color PaintOf(const Paint& paint, Color skin) {
    // A paint of its own ignores the owner's skin. Otherwise the shade scales red, green and blue
    // but not alpha, held to 1 at most: with a shade of 1.1, 0.8 becomes 0.88 and 0.95 becomes 1.
    if (!paint.skin) return paint.own;
    const auto shaded = [&](float channel) { return std::clamp(channel * paint.shade, 0.0f, 1.0f); };
    return {shaded(skin.r), shaded(skin.g), shaded(skin.b), skin.a};
}

GameObject* Child(Scene& scene, std::string name, GameObject* parent, int layer) {
    GameObject* child = scene.CreateGameObject(std::move(name), parent);
    child->SetLayer(layer);
    return child;
}

bool HasDependants(const BodyRecipe& recipe, std::string_view name) {
    // All groups are searched, since a dependant may sit in a later group than its parent.
    for (const std::span<const BodyPart> group : recipe.groups) {
        for (const BodyPart& part : group) {
            if (part.parent == name) return true;
        }
    }
    return false;
}

} // namespace

ProceduralBodyAnimator* AddBody(Scene& scene, GameObject& owner, const BodyRecipe& recipe, Color skin, int layer) {
    GameObject* body = Child(scene, "Body", &owner, layer);
    auto* animator = owner.AddComponent<ProceduralBodyAnimator>();
    animator->body = &body->transform();
    // Read once here, so the owner's Animator has to be added before the body for this line to
    // find it.
    animator->anim = owner.GetComponent<Animator>();
    animator->strideLength = recipe.strideLength;
    animator->hovers = recipe.hovers;

    struct Built {
        std::string_view name;
        GameObject* joint;
    };
    std::vector<Built> built;
    for (const std::span<const BodyPart> group : recipe.groups) {
        for (const BodyPart& part : group) {
            GameObject* parent = body;
            if (!part.parent.empty()) {
                // The search stops at the first match: where two parts share a name, the earlier
                // one becomes the parent.
                const auto found = std::find_if(built.begin(), built.end(), [&](const Built& b) { return b.name == part.parent; });
                if (found != built.end()) {
                    parent = found->joint;
                } else {
                    Log::Warning(owner.name() + ": body part \"" + std::string(part.name) + "\" hangs from \"" +
                                 std::string(part.parent) + "\", which comes later or not at all; it hangs from the body");
                }
            }
            const std::string name(part.name);
            GameObject* joint = Child(scene, name, parent, layer);
            // Position and turn are relative to the parent's joint, not to the owner.
            joint->transform().localPosition = part.joint;
            joint->transform().SetLocalEulerAngles(part.euler);
            // Where other parts hang from the joint, the stretch sits on a shape of its own so
            // that they are not stretched with it.
            GameObject* shape = HasDependants(recipe, part.name) ? Child(scene, name + "Shape", joint, layer) : joint;
            shape->transform().localScale = part.size;
            auto* renderer = shape->AddComponent<MeshRenderer>();
            renderer->mesh = std::string(part.mesh);
            renderer->material.name = owner.name();
            renderer->material.color = PaintOf(part.paint, skin);
            if (recipe.seeThrough) {
                renderer->material.renderType = std::string(RenderTypes::Transparent);
                // This has to follow the colour assignment, which would otherwise overwrite the
                // recipe's opacity with the paint's alpha.
                renderer->material.color.a = recipe.opacity;
            }
            // The joint is what swings, not the shape, so parts hanging from it are carried along.
            if (part.swing != BodySwing::None) animator->AddPart(joint->transform(), part.swing, part.phase);
            built.push_back({part.name, joint});
        }
    }
    return animator;
}

} // namespace ng::Prefabs
