/*
 * Builds a red warning label that starts hidden and hands it to a checking component on the same
 * window.
 */
#include "game/prefabs/OfflinePrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Localization.h"
#include "engine/ui/Text.h"
#include "game/ads/internetcheck.h"
#include "game/prefabs/HudLayout.h"
#include "game/prefabs/HudPrefabs.h"

namespace ng::Prefabs {

// Nothing here looks for an earlier notice, so call it once per window.
Text* OfflineNotice(Scene& scene, GameObject* window) {
    Text* notice = Label(scene, window, CheckYourConnection, Localization::Get("CheckYourConnection"), 28);
    notice->color = {1, 0.35f, 0.3f, 1};
    Place(&notice->gameObject(), HudPlaces::TopCentre, {900, 44}, {0, 28});
    notice->gameObject().SetActive(false);
    // Sits on the window, not on the notice, which is already inactive here.
    window->AddComponent<internetcheck>()->checkyourConnection = Handle<GameObject>(&notice->gameObject());
    return notice;
}

} // namespace ng::Prefabs
