#include "game/prefabs/ClothPrefabs.h"

#include "engine/physics/Cloth.h"
#include "engine/render/MeshRenderer.h"
#include "game/monsters/ClothShape.h"
#include "game/monsters/PreventFromStopMoving.h"

#include <cmath>
#include <vector>

namespace ng::Prefabs {

namespace {

constexpr int HemColumns = 14;
constexpr int HemRows = 4;             // particles down a thread, the top one on the robe
constexpr float HemSpacing = 0.085f;   // metres between particles
constexpr float HemRise = 0.3f;        // metres above the robe's foot where the threads hang from
constexpr float HemFlare = 1.06f;      // threads hang just outside the robe's widest edge
constexpr float StripShare = 0.85f;    // of the room each thread has round the hem: gaps make it ragged

GameObject* RobeOf(GameObject& body) {
    for (GameObject* part : body.Children()) {
        if (part->name() == "Robe") return part;
    }
    return nullptr;
}

} // namespace

void AddRobeHem(Scene& scene, GameObject& body) {
    GameObject* robe = RobeOf(body);
    const auto* robeLook = robe ? robe->GetComponent<MeshRenderer>() : nullptr;
    if (!robeLook) return;
    const Vector3 size = robe->transform().localScale;
    const float radiusX = size.x / 2 * HemFlare, radiusZ = size.z / 2 * HemFlare;

    GameObject* hem = scene.CreateGameObject("Hem", &body);
    hem->SetLayer(body.layer());
    hem->transform().localPosition = robe->transform().localPosition;
    std::vector<Vector3> anchors;
    std::vector<Vector3> outward;
    for (int c = 0; c < HemColumns; ++c) {
        const float angle = 2 * Mathf::Pi * static_cast<float>(c) / HemColumns;
        anchors.push_back({std::sin(angle) * radiusX, HemRise, std::cos(angle) * radiusZ});
        outward.push_back({std::sin(angle), 0, std::cos(angle)});
    }
    auto* cloth = hem->AddComponent<Cloth>();
    cloth->Build(anchors, HemRows, HemSpacing, true);
    hem->AddComponent<PreventFromStopMoving>();
    auto* shape = hem->AddComponent<ClothShape>();
    shape->cloth = cloth;
    const float perimeter = Mathf::Pi * (radiusX + radiusZ);
    shape->width = perimeter / HemColumns * StripShare;

    for (int c = 0; c < HemColumns; ++c) {
        for (int r = 1; r < HemRows; ++r) {
            GameObject* strip = scene.CreateGameObject("HemStrip", hem);
            strip->SetLayer(body.layer());
            auto* look = strip->AddComponent<MeshRenderer>();
            look->mesh = "box";
            look->material = robeLook->material;
            shape->AddStrip(strip->transform(), c, r, outward[static_cast<size_t>(c)]);
        }
    }
}

} // namespace ng::Prefabs
