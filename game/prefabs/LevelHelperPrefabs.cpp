/*
 * Builds the level's caption lines under the HUD root and the objects that carry the wake lock and
 * the screenshots. The captions component gets handles to the lines and backdrops made for it
 * here.
 */
#include "game/prefabs/LevelHelperPrefabs.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

#include "game/frontend/AdHocScreenshots.h"
#include "game/frontend/Captions.h"
#include "game/frontend/PCOnly.h"
#include "game/frontend/WakeLock.h"

#include <string>

namespace ng::Prefabs {

namespace {

// Narrow enough to stay clear of the buttons in the bottom corners at 4:3.
constexpr UiPoint CaptionSize{440, 34};
// In HUD units. The offset is negative because y grows downward from the anchor, so a more
// negative value sits higher.
constexpr float CaptionBottom = -14, CaptionGap = 6;
constexpr float CaptionFontSize = 22;

} // namespace

Captions* AddCaptions(GameObject* hudRoot) {
    // No HUD means no captions; AddLevelHelpers ignores the result and still makes its other
    // helpers.
    if (!hudRoot) return nullptr;
    Scene& scene = hudRoot->scene();
    GameObject* root = Widget(scene, hudRoot, "Captions");
    auto* captions = root->AddComponent<Captions>();
    for (int i = 0; i < Captions::Lines; ++i) {
        Text* line = Label(scene, root, "CaptionLine" + std::to_string(i), {}, CaptionFontSize);
        Image* backdrop = line->gameObject().AddComponent<Image>();
        backdrop->color = {0, 0, 0, 0.6f};
        backdrop->raycastTarget = false; // the captions never take a click meant for the level
        Place(&line->gameObject(), HudPlaces::BottomCentre, CaptionSize,
              {0, CaptionBottom - static_cast<float>(i) * (CaptionSize.y + CaptionGap)});
        // Text and backdrop share this object, so both are hidden together.
        line->gameObject().SetActive(false);
        captions->lines[static_cast<size_t>(i)] = Handle<Text>(line);
        captions->backdrops[static_cast<size_t>(i)] = Handle<Image>(backdrop);
    }
    return captions;
}

void AddLevelHelpers(Scene& scene, GameObject* hudRoot) {
    AddCaptions(hudRoot);
    scene.CreateGameObject("WakeLock")->AddComponent<WakeLock>();
    GameObject* screenshots = scene.CreateGameObject("AdHocScreenshots");
    screenshots->AddComponent<PCOnly>();
    screenshots->AddComponent<AdHocScreenshots>();
}

} // namespace ng::Prefabs
